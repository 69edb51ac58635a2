/*
 * Writes a small playable WAV file for the sound tests, creating the parent folders on the way.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

// A valid 16-bit mono PCM WAV of a short tone (0.1 s), so the mixer has something real to decode.
inline void WriteTone(const std::filesystem::path& path) {
    // 2205 samples at 22050 per second give the 0.1 s.
    const std::uint32_t rate = 22050, samples = 2205;
    std::vector<std::int16_t> data(samples);
    for (std::uint32_t i = 0; i < samples; ++i)
        data[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.1));
    auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes plus 4410 of data, less 8,
    // is 4446.
    u32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, rate);
    // Bytes per second: one channel of two-byte samples.
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, samples * 2);
    out.write(reinterpret_cast<const char*>(data.data()), samples * 2);
}
