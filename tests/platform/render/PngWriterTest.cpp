/*
 * Saves one surface through SavePng and through Cairo's own writer, then decodes both files with
 * Cairo and compares the pixels. Comparing decoded pixels rather than file bytes lets the two
 * encoders compress differently. A second test covers writes that must fail and report why.
 */
#include <unistd.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/render/Color.h"
#include "platform/render/Painter.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Surface.h"

using namespace platform::render;

namespace {

// The process id in the folder name keeps parallel runs from overwriting each other's files. Only
// that folder is created, so a name with a subfolder in it still points into a directory that does
// not exist.
std::string TempPath(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("png-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// Both files read back through Cairo hold the same premultiplied bytes.
void ExpectSamePixels(const std::string& a, const std::string& b) {
    cairo_surface_t* first = cairo_image_surface_create_from_png(a.c_str());
    cairo_surface_t* second = cairo_image_surface_create_from_png(b.c_str());
    ASSERT_EQ(cairo_surface_status(first), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_surface_status(second), CAIRO_STATUS_SUCCESS);
    int width = cairo_image_surface_get_width(first);
    int height = cairo_image_surface_get_height(first);
    ASSERT_EQ(width, cairo_image_surface_get_width(second));
    ASSERT_EQ(height, cairo_image_surface_get_height(second));
    ASSERT_EQ(cairo_image_surface_get_format(first), cairo_image_surface_get_format(second));
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        // Rows are compared one at a time because a stride may exceed width * 4, and the padding
        // after a row holds no pixels.
        const unsigned char* r1 = cairo_image_surface_get_data(first) + y * cairo_image_surface_get_stride(first);
        const unsigned char* r2 = cairo_image_surface_get_data(second) + y * cairo_image_surface_get_stride(second);
        if (std::memcmp(r1, r2, static_cast<size_t>(width) * 4) != 0) ++differing;
    }
    EXPECT_EQ(differing, 0) << "rows that read back differently";
    cairo_surface_destroy(first);
    cairo_surface_destroy(second);
}

TEST(PngWriterTest, ReadsBackAsCairosOwnWriterWithTranslucencyAndTransparency) {
    Surface surface(120, 90, 120, 90);
    surface.Clear(Color::Transparent());
    {
        Painter p(surface);
        p.FillRect({0, 0, 60, 90}, Color::FromHex("#3366CC").WithAlpha(0.37f));
        p.FillCircle({80, 45}, 30, Color::FromHex("#FFC83D"));
        // Alpha 0.05 leaves very small premultiplied values, red about 0.9 * 0.05 * 255 = 11, so a
        // different rounding on the way to PNG's straight alpha would show up here.
        p.FillCircle({40, 45}, 25, Color{0.9f, 0.1f, 0.5f, 0.05f});
    }
    std::string ours = TempPath("ours.png");
    std::string cairos = TempPath("cairo.png");
    ASSERT_TRUE(surface.SavePng(ours));
    surface.Flush();
    ASSERT_EQ(cairo_surface_write_to_png(surface.Native(), cairos.c_str()), CAIRO_STATUS_SUCCESS);
    ExpectSamePixels(ours, cairos);
}

TEST(PngWriterTest, AnUnwritablePathFailsWithItsReasonAndLeavesNoFile) {
    Surface surface(4, 4, 4, 4);
    std::string error;
    std::string path = TempPath("missing-folder/shot.png");
    EXPECT_FALSE(surface.SavePng(path, &error));
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
    // The folder exists this time, so it is the null pixel pointer that must make the write fail.
    EXPECT_FALSE(WritePng(TempPath("none.png"), nullptr, 4, 4, 16, &error));
}

} // namespace
