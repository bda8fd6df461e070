/*
 * Runs the JNI host against Java classes in a real virtual machine with JNI checking switched on.
 * The Java side logs the calls it receives, and a test takes that log to compare names, order and
 * arguments. The last test adds save folders on disk, to follow a purchase from the request
 * through a closed game to its delivery.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "economy/JewelPackages.h"
#include "host/jni/JniHost.h"
#include "state/NewGame.h"
#include "state/Saving.h"

namespace mv {

namespace {

/// A process can start only one.
struct VirtualMachine {
    VirtualMachine() {
        std::string classPath = "-Djava.class.path=" JAVA_HOST_JAR;
        std::string checked = "-Xcheck:jni";
        // The options hold bare pointers into the two strings, which therefore have to live until
        // the machine is created.
        std::array options{JavaVMOption{classPath.data()}, JavaVMOption{checked.data()}};
        // The field left out is zero, so an option the machine does not recognise makes the
        // creation fail instead of being skipped.
        JavaVMInitArgs arguments{JNI_VERSION_1_4, options.size(), options.data()};
        if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&java), &arguments) != JNI_OK) std::abort();
    }

    void completePurchase() const {
        jclass store = java->FindClass("org/morvantle/HostActivity$Store");
        java->CallStaticVoidMethod(store, java->GetStaticMethodID(store, "complete", "()V"));
        EXPECT_FALSE(java->ExceptionCheck());
    }

    // Taking the log also empties it: the second list a test takes starts after the first.
    std::string takeCalls() const {
        jclass host = java->FindClass("org/morvantle/HostActivity");
        jobject calls =
            java->CallStaticObjectMethod(host, java->GetStaticMethodID(host, "takeCalls", "()Ljava/lang/String;"));
        EXPECT_FALSE(java->ExceptionCheck());
        return java->GetStringUTFChars(static_cast<jstring>(calls), nullptr);
    }

    JavaVM* machine = nullptr;
    JNIEnv* java = nullptr;
};

// Started at the first use and then shared by the tests of this process.
VirtualMachine& jvm() {
    static VirtualMachine instance;
    return instance;
}

} // namespace

TEST(JniHost, CallsAllFifteenMethodsWithTheConfiguredIdentifiers) {
    JniHost host(*jvm().machine, HostConfig::parse(R"({"class": "org.morvantle.HostActivity",
        "identifiers": {"ACHI_FAN_KID": "kid", "LEAD_TEAM_VALUE": "value"}})"));

    // The answers all differ, so a call that reached the wrong method would show.
    EXPECT_EQ(host.CheckDialog(BACK_MODE_GAME), 11);
    EXPECT_EQ(host.countView(), 12);
    EXPECT_EQ(host.onReward(1), 13);
    EXPECT_EQ(host.logincheck(), 14);
    EXPECT_EQ(host.logincheck1(), 15);
    EXPECT_EQ(host.CheckItem(), 16);
    EXPECT_EQ(jvm().takeCalls(), "CheckDialog(2) countView onReward(1) logincheck logincheck1 CheckItem");

    host.adclose();
    host.startInterstil();
    host.startAdColony();
    host.showmyachi(ACHI_FAN_KID);
    // This one has no identifier in the configuration and goes out under its own name.
    host.showmyachi(ACHI_RED_BALL);
    host.showmyachilist(LEAD_TEAM_VALUE);
    host.showmylead(LEAD_TEAM_VALUE);
    host.sendScore(1234);
    host.requestPurchasing("jewel200");
    host.InitItem();
    EXPECT_EQ(jvm().takeCalls(),
              "adclose startInterstil startAdColony showmyachi(kid) showmyachi(ACHI_RED_BALL) showmyachilist(value) "
              "showmylead(value) sendScore(1234) requestPurchasing(jewel200) InitItem");
}

TEST(JniHost, WhatIsMissingOrThrowsAnswersZero) {
    JniHost careless(*jvm().machine, HostConfig::parse(R"({"class": "org.morvantle.HostActivity$Careless"})"));
    EXPECT_EQ(careless.CheckDialog(BACK_POLL), 0);
    EXPECT_EQ(careless.logincheck(), 0);
    EXPECT_EQ(careless.countView(), 0);
    careless.showmyachi(ACHI_FAN_KID);
    // A Java exception left pending would spoil the next call, so an answer of 1 shows that the
    // host cleared it.
    EXPECT_EQ(careless.CheckItem(), 1) << "later calls still work";

    JniHost absent(*jvm().machine, HostConfig::parse(R"({"class": "no.such.Host", "identifiers": 3})"));
    EXPECT_EQ(absent.CheckItem(), 0);
    absent.requestPurchasing("jewel200");
}

TEST(JniHost, APurchaseCompletedWhileTheGameWasClosedIsCreditedOnceAndAcknowledged) {
    const auto path = std::filesystem::temp_directory_path() / ("morvantle-jni-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    JniHost store(*jvm().machine, HostConfig::parse(R"({"class": "org.morvantle.HostActivity$Store"})"));
    int jewels = 0;
    {
        // The block ends the first run of the game: its folder and data are gone before the
        // purchase completes.
        SaveFolder folder(path);
        Random random(1);
        GameData before;
        Set_Fst_Data(before, random, 3);
        ASSERT_TRUE(saveGame(folder, before));
        jewels = before.MyJewel;
        economy::requestPurchasing(before, store, folder, 1000);
    }
    jvm().completePurchase();

    // One start of the game: whatever it knows comes from the saved file, so a credit that was not
    // saved would be missing at the second start.
    const auto start = [&](GameData& data) {
        SaveFolder folder(path);
        EXPECT_TRUE(LoadJob(folder).finish(data));
        return economy::collectPurchase(data, store, folder);
    };
    GameData after;
    EXPECT_EQ(start(after), economy::Delivery::Saved);
    EXPECT_EQ(after.MyJewel, jewels + 1000);
    // The store has nothing more to deliver, which is why the next start gets `None` and the
    // jewels stay at the old sum plus 1000.
    EXPECT_EQ(store.CheckItem(), 0);

    GameData later;
    EXPECT_EQ(start(later), economy::Delivery::None);
    EXPECT_EQ(later.MyJewel, jewels + 1000);
    std::filesystem::remove_all(path);
}

} // namespace mv
