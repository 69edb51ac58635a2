/*
 * Renders one fixed code as a QR code and as a Code 39 barcode and checks the result twice: by its
 * pixels in memory, and by the text an external reader gets back. An image goes from the renderer
 * to Save, which writes a PNG into this process's folder, and then to Decode, which runs zbarimg
 * on that file. Where zbarimg is missing, Decode gives nullopt and the text is not compared.
 */
#include "platform/codes/CodeRenderer.h"
#include "platform/render/Image.h"

#include <unistd.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace fs = std::filesystem;
using platform::codes::CodeKind;
using platform::codes::CodeRenderer;

namespace {

const std::string CODE = "RW7K2Q9X4M"; // ten characters, as the backend hands out

fs::path OutputFolder() {
    // One folder a process: ctest runs these tests side by side.
    fs::path folder = fs::temp_directory_path() / ("codes-test-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

std::string Save(const platform::render::Image& image, const std::string& name) {
    fs::path path = OutputFolder() / name;
    // A fatal ASSERT needs a void function, so this one is an EXPECT: after a failed write the
    // path is still returned.
    EXPECT_EQ(cairo_surface_write_to_png(image.Native(), path.c_str()), CAIRO_STATUS_SUCCESS);
    return path.string();
}

// zbarimg's decoded text, or nullopt when zbarimg is not installed.
std::optional<std::string> Decode(const std::string& path) {
    if (std::system("command -v zbarimg >/dev/null 2>&1") != 0) {
        return std::nullopt;
    }
    std::string command = "zbarimg --quiet --raw '" + path + "' 2>/dev/null";
    // When popen fails the pipe is null: the read loop is skipped, pclose is not called, and the
    // result is an empty string, not nullopt.
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string text;
    std::array<char, 256> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) {
        text += buffer.data();
    }
    // The reader ends its output with a line break, which would spoil the exact comparison with
    // the code.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

uint32_t Pixel(const platform::render::Image& image, int x, int y) {
    // Cairo requires a flush before its pixel memory is read directly, so that pending drawing has
    // reached it.
    cairo_surface_flush(image.Native());
    const unsigned char* data = cairo_image_surface_get_data(image.Native());
    int stride = cairo_image_surface_get_stride(image.Native());
    // The stride is in bytes and may exceed width * 4, so rows are stepped by it: with a stride of
    // 1000, pixel (10, 2) starts at byte 2040. The mask drops the top byte and leaves the colour.
    return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF;
}

TEST(CodeRendererTest, BothCodesAreCrispAndDecodeToTheExactCode) {
    struct Case {
        CodeKind kind;
        int width;
        int height;
        std::string file;
    };
    for (const Case& c : {Case{CodeKind::QRCode, 250, 250, "qr.png"}, Case{CodeKind::Code39, 342, 151, "code39.png"}}) {
        std::shared_ptr<const platform::render::Image> image = CodeRenderer::Render(CODE, c.kind, c.width, c.height);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Width(), c.width);
        EXPECT_EQ(image->Height(), c.height);
        // No smoothing: only pure black and pure white; the border is white (quiet zone).
        std::set<uint32_t> colours;
        for (int y = 0; y < image->Height(); ++y) {
            for (int x = 0; x < image->Width(); ++x) {
                colours.insert(Pixel(*image, x, y));
            }
        }
        // Comparing the whole set catches a grey edge pixel and also a blank image, which would
        // hold a single colour.
        EXPECT_EQ(colours, (std::set<uint32_t>{0x000000, 0xFFFFFF}));
        for (int x = 0; x < image->Width(); ++x) {
            EXPECT_EQ(Pixel(*image, x, 0), 0xFFFFFFu);
        }
        for (int y = 0; y < image->Height(); ++y) {
            EXPECT_EQ(Pixel(*image, 0, y), 0xFFFFFFu);
            EXPECT_EQ(Pixel(*image, image->Width() - 1, y), 0xFFFFFFu);
        }
        std::string path = Save(*image, c.file);
        std::optional<std::string> decoded = Decode(path);
        if (!decoded) {
            GTEST_SKIP() << "zbarimg is not installed (Debian package zbar-tools); saved " << path;
        }
        EXPECT_EQ(*decoded, CODE) << path;
    }
}

TEST(CodeRendererTest, ABoxTooSmallStillGivesAScannableImage) {
    // The barcode box handed over portrait (151 wide) is narrower than the code's modules.
    std::shared_ptr<const platform::render::Image> image = CodeRenderer::Render(CODE, CodeKind::Code39, 151, 342);
    // The width grows past the box to fit the modules, while the height stays as asked.
    EXPECT_GT(image->Width(), 151);
    EXPECT_EQ(image->Height(), 342);
    std::optional<std::string> decoded = Decode(Save(*image, "code39-narrow.png"));
    if (decoded) {
        EXPECT_EQ(*decoded, CODE);
    }
}

TEST(CodeRendererTest, RefusesWhatCannotBeEncoded) {
    EXPECT_THROW(CodeRenderer::Render("", CodeKind::QRCode, 250, 250), std::invalid_argument);
    EXPECT_THROW(CodeRenderer::Render("รหัส", CodeKind::Code39, 342, 151), std::invalid_argument);
    EXPECT_THROW(CodeRenderer::Render(CODE, CodeKind::QRCode, 0, 250), std::invalid_argument);
    // Code 39 has no lower case: encoded as upper case.
    EXPECT_NO_THROW(CodeRenderer::Render("abc-123", CodeKind::Code39, 342, 151));
}

} // namespace
