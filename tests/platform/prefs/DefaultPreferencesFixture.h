#pragma once

#include "platform/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// A preference store on a fresh temporary folder, the default store while the test runs.
class DefaultPreferencesFixture : public ::testing::Test {
protected:
    // The folder is /tmp/<prefix>-XXXXXX.
    explicit DefaultPreferencesFixture(const std::string& prefix) {
        std::string pattern = "/tmp/" + prefix + "-XXXXXX";
        folder = ::mkdtemp(pattern.data());
        store = platform::prefs::Preferences::Open(folder);
        platform::prefs::Preferences::SetDefault(store.get());
    }
    ~DefaultPreferencesFixture() override {
        platform::prefs::Preferences::SetDefault(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }
    // What a fresh start of the app would read from the file.
    std::unique_ptr<platform::prefs::Preferences> Reopen() { return platform::prefs::Preferences::Open(folder); }

    std::filesystem::path folder;
    std::unique_ptr<platform::prefs::Preferences> store;
};
