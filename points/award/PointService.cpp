/*
 * Sends one award to the backend function and turns its reply into a number of points.
 * RecievedPointReward hands TaskExtension two steps: CallSubmitPointReward, which starts the call,
 * and ResultTask, which maps the finished task. Both clients are references borrowed from
 * FirebaseManager.
 */
#include "points/award/PointService.h"

#include "foundation/connection/CallableFunctionExtension.h"
#include "foundation/connection/FirebaseManager.h"
#include "foundation/connection/TaskExtension.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "platform/runtime/Log.h"
#include "points/award/NumberValue.h"
#include "points/award/RewardPointTypeExtension.h"

namespace points {

using platform::backend::Task;
using platform::backend::Value;

PointService::PointService()
    : auth(foundation::FirebaseManager::Instance().Auth()), functions(foundation::FirebaseManager::Instance().Functions()) {}

platform::rx::Observable<int32_t> PointService::RecievedPointReward(RewardPointType type, const std::string& reference) const {
    // A raw pointer keeps nothing alive, so this service must still exist when the lambda runs;
    // type and reference are captured as copies.
    const PointService* service = this;
    return foundation::TaskExtension::ToObservable<Value>(
        [service, type, reference] { return service->CallSubmitPointReward(type, reference); }, &ResultTask);
}

Task<Value> PointService::CallSubmitPointReward(RewardPointType type, const std::string& reference) const {
    // Throws std::invalid_argument for a value without a name, before a request is built.
    std::string name = RewardPointTypeExtension::ToBackendName(type);
    platform::runtime::Log::Info(name);
    platform::backend::ValueMap request{{"type", Value(name)}, {"reference", Value(reference)}};
    return functions.GetHttpsCallable(FUNCTION_NAME).Call(request);
}

int32_t PointService::ResultTask(const Task<Value>& task) {
    // The POINT_FUNCTION band sets the codes of failed calls apart from those of other functions.
    return foundation::CallableFunctionExtension::MapResult<int32_t>(
        task, foundation::ErrorCodeBand::POINT_FUNCTION,
        [](const Value& data) { return data.IsNull() ? 0 : NumberValue::ToInt32(data, "v1_submitPoint data"); },
        foundation::ErrorCodeBand::CANCEL_MESSAGE);
}

} // namespace points
