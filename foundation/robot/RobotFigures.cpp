/*
 * Finds a robot's figure file by gender and keeps the loaded data for the rest of the run, so
 * later calls share one copy.
 */
#include "foundation/robot/RobotFigures.h"

#include "foundation/localisation/LocalizationPackage.h"
#include "platform/skeleton/FigureLoader.h"

namespace foundation {

std::shared_ptr<const platform::skeleton::FigureData> RobotFigures::Of(BotGender gender) {
    static std::shared_ptr<const platform::skeleton::FigureData> loaded[2];
    auto& figure = loaded[gender == BotGender::Female ? 1 : 0];
    // Just a successful load fills the slot. After a failure it stays null, and the next call
    // reads the file again.
    if (!figure) {
        figure = platform::skeleton::FigureLoader::LoadFile(FileOf(gender).string());
    }
    return figure;
}

std::filesystem::path RobotFigures::FileOf(BotGender gender) {
    // The figures sit beside the localisation tables in the app's assets.
    return LocalizationPackage::DefaultFolder().parent_path() / "figures" /
           (gender == BotGender::Female ? FEMALE_FILE : MALE_FILE);
}

} // namespace foundation
