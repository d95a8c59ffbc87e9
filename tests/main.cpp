/*
 * Runs the tests on Qt's offscreen platform, which is chosen before the toolkit is created.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "ui/toolkit.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_FILE);
    const ui::Toolkit toolkit;
    return RUN_ALL_TESTS();
}
