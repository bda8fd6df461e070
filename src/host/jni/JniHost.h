#pragma once

#include <jni.h>

#include "host/Host.h"
#include "host/jni/HostConfig.h"

namespace mv {

/// The host as static methods of a Java class. A method that is missing, or that throws, counts as having answered 0.
class JniHost final : public Host {
public:
    JniHost(JavaVM& machine, HostConfig config);
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;
    ~JniHost() override;

    int CheckDialog(BackKeyMode mode) override { return callInt(m_checkDialog, {.i = mode}); }

    void adclose() override { callInt(find("adclose", "()I")); }
    void startInterstil() override { callVoid(find("startInterstil", "()V")); }
    int countView() override { return callInt(find("countView", "()I")); }
    void startAdColony() override { callVoid(find("startAdColony", "()V")); }
    int onReward(int request) override { return callInt(find("onReward", "(I)I"), {.i = request}); }

    int logincheck() override { return callInt(find("logincheck", "()I")); }
    int logincheck1() override { return callInt(find("logincheck1", "()I")); }
    void showmyachi(AchievementId id) override { callWithText("showmyachi", m_config.identifiers[id]); }
    void showmyachilist(AchievementId id) override { callWithText("showmyachilist", m_config.identifiers[id]); }
    void showmylead(AchievementId id) override { callWithText("showmylead", m_config.identifiers[id]); }
    void sendScore(int teamValue) override { callVoid(find("sendScore", "(I)V"), {.i = teamValue}); }

    void requestPurchasing(std::string_view product) override {
        callWithText("requestPurchasing", std::string(product));
    }
    int CheckItem() override { return callInt(find("CheckItem", "()I")); }
    void InitItem() override { callInt(find("InitItem", "()I")); }

private:
    /// Of the calling thread; null when that is not a Java thread.
    JNIEnv* environment() const;
    jmethodID find(const char* name, const char* signature) const;
    int callInt(jmethodID method, jvalue argument = {}) const;
    void callVoid(jmethodID method, jvalue argument = {}) const;
    void callWithText(const char* name, const std::string& text) const;

    JavaVM& m_machine;
    HostConfig m_config;
    jclass m_class = nullptr;
    jmethodID m_checkDialog = nullptr; ///< polled every frame, so looked up once
};

} // namespace mv
