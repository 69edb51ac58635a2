/*
 * Checks JPEG loading by making the pictures in memory with libjpeg, so no sample files are
 * needed. EncodeHalves builds a two-coloured picture, Write puts it into a temporary file,
 * Image::LoadFile reads it back and PixelOf draws it to look at one pixel. Broken data is given
 * both to the file loader and straight to the decoder, and a good picture also passes through
 * ImageCache.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/render/Image.h"
#include "platform/render/ImageCache.h"
#include "platform/render/JpegDecoder.h"
#include "platform/render/Painter.h"
#include "platform/render/Surface.h"

using namespace platform::render;

namespace {

// The process id in the folder name keeps test processes that run at the same time from
// overwriting one another's files.
std::string TempFile(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("jpeg-image-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// A 32 x 16 picture, red on the left half and blue on the right, in the given colour space.
std::vector<unsigned char> EncodeHalves(J_COLOR_SPACE space, bool progressive = false) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the process on a fatal error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer and size 0, libjpeg allocates the memory itself and leaves it to the
    // caller to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 32;
    info.image_height = 16;
    info.input_components = space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
    info.in_color_space = space;
    // The defaults depend on in_color_space, so that is set first. Quality and progression come
    // after, since this call would reset them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // One row serves for the whole picture, because the colours change only from left to right.
    std::vector<unsigned char> row(32 * static_cast<size_t>(info.input_components));
    for (int x = 0; x < 32; ++x) {
        unsigned char* p = &row[static_cast<size_t>(x * info.input_components)];
        bool left = x < 16;
        if (space == JCS_GRAYSCALE) {
            p[0] = left ? 40 : 220;
        } else if (space == JCS_CMYK) {
            // Inverted, as Adobe writes it: 255 is no ink.
            p[0] = 255, p[1] = left ? 0 : 255, p[2] = left ? 0 : 255, p[3] = 255;
        } else {
            p[0] = left ? 255 : 0, p[1] = 0, p[2] = left ? 0 : 255;
        }
    }
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    // Finishing writes out the last data and settles buffer and size, so the copy below must come
    // later. Destroying the compressor does not free the buffer.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<unsigned char> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::string path = TempFile(name);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when its path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Draws the picture at its natural size, one image pixel to one surface pixel, and ends the
// painter before reading.
Color PixelOf(const Image& image, int x, int y) {
    Surface s(image.Width(), image.Height(), image.Width(), image.Height());
    {
        Painter p(s);
        p.DrawImage(image, {0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height())});
    }
    return s.PixelAt(x, y);
}

} // namespace

TEST(JpegImageTest, DecodesColourGreyCmykAndProgressivePictures) {
    struct Case {
        const char* name;
        J_COLOR_SPACE space;
        bool progressive;
        Color left;
        Color right;
    };
    // The CMYK picture has full magenta and yellow on the left, which shows as red, and no ink on
    // the right, so white is expected there instead of blue.
    const Case cases[] = {
        {"rgb.jpg", JCS_RGB, false, {1, 0, 0, 1}, {0, 0, 1, 1}},
        {"progressive.jpeg", JCS_RGB, true, {1, 0, 0, 1}, {0, 0, 1, 1}},
        {"grey.jpg", JCS_GRAYSCALE, false, {40 / 255.0f, 40 / 255.0f, 40 / 255.0f, 1}, {220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 1}},
        {"cmyk.jpg", JCS_CMYK, false, {1, 0, 0, 1}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto image = Image::LoadFile(Write(c.name, EncodeHalves(c.space, c.progressive)), &error);
        ASSERT_NE(image, nullptr) << c.name << ": " << error;
        EXPECT_EQ(image->Width(), 32);
        EXPECT_EQ(image->Height(), 16);
        // Columns 4 and 28 lie well away from the colour edge at 16, where compression smears. The
        // tolerance of 0.08 allows about 20 of 255 levels for loss.
        for (auto [x, expected] : {std::pair{4, c.left}, std::pair{28, c.right}}) {
            Color got = PixelOf(*image, x, 8);
            EXPECT_NEAR(got.r, expected.r, 0.08f) << c.name << " x " << x;
            EXPECT_NEAR(got.g, expected.g, 0.08f) << c.name << " x " << x;
            EXPECT_NEAR(got.b, expected.b, 0.08f) << c.name << " x " << x;
            EXPECT_FLOAT_EQ(got.a, 1.0f);
        }
    }
}

TEST(JpegImageTest, RecognisesContentNotNamesAndRejectsBrokenData) {
    std::vector<unsigned char> jpeg = EncodeHalves(JCS_RGB);
    std::string error;
    // A download cached under a neutral name is still a JPEG.
    EXPECT_NE(Image::LoadFile(Write("download.bin", jpeg), &error), nullptr) << error;

    // The first half still begins as a valid JPEG does, so the damage shows only on reading
    // further.
    std::vector<unsigned char> truncated(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2));
    EXPECT_EQ(Image::LoadFile(Write("truncated.jpg", truncated), &error), nullptr);
    EXPECT_NE(error.find("truncated.jpg"), std::string::npos) << error;
    EXPECT_NE(error.find("JPEG"), std::string::npos) << error;

    std::vector<unsigned char> garbage{0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3, 4, 5};
    // Bad data must come back as null with a message; libjpeg's standard handler would end the
    // test process here.
    EXPECT_EQ(JpegDecoder::Decode(garbage.data(), garbage.size(), &error), nullptr);
    EXPECT_FALSE(error.empty());
    // The bytes are good but the stated length is 2, so the decoder has to go by the length.
    EXPECT_EQ(JpegDecoder::Decode(jpeg.data(), 2, &error), nullptr);

    ImageCache cache;
    std::vector<std::string> errors;
    cache.onError = [&](const std::string& message) { errors.push_back(message); };
    EXPECT_NE(cache.Get(Write("photo.jpg", jpeg)), nullptr);
    EXPECT_TRUE(errors.empty());
}
