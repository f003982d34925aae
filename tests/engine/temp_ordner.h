// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh working directory for one test, removed afterwards; the game
// reads and writes its files relative to the working directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace keltosar::test {

class TempOrdner {
public:
    TempOrdner() {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        pfad_ = std::filesystem::temp_directory_path() /
                ("keltosar-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(pfad_);
        std::filesystem::create_directories(pfad_);
        alt_ = std::filesystem::current_path();
        std::filesystem::current_path(pfad_);
    }
    ~TempOrdner() {
        std::filesystem::current_path(alt_);
        std::filesystem::remove_all(pfad_);
    }
    TempOrdner(const TempOrdner &) = delete;
    TempOrdner &operator=(const TempOrdner &) = delete;
    const std::filesystem::path &pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
    std::filesystem::path alt_;
};

}  // namespace keltosar::test
