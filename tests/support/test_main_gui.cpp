#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef _WIN32
    // Under Wine a widget suite's process may fail to end once Wine has started its desktop
    // process, after every test has passed; the verdict is known by then, so the suite ends at once
    // instead of waiting on what the offscreen platform left behind.
    std::fflush(nullptr);
    std::_Exit(result);
#else
    return result;
#endif
}
