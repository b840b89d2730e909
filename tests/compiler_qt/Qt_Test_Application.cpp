// One QApplication for every test of the Qt face (the offscreen platform
// when CTest runs them, see tests/CMakeLists.txt).

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {
class TQt_Environment : public ::testing::Environment {
public:
    void SetUp() override { Application = std::make_unique<QApplication>(Argc, Argv); }
    void TearDown() override { Application.reset(); }

private:
    int Argc = 1;
    char Name[16] = "starhold_tests";
    char* Argv[2] = {Name, nullptr};
    std::unique_ptr<QApplication> Application;
};

[[maybe_unused]] const auto* const Environment =
    ::testing::AddGlobalTestEnvironment(new TQt_Environment);
} // namespace
