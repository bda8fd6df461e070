/*
 * Calls static Java methods by name and signature, and turns each failure into null or 0 so that
 * callers need no checks of their own. A null from find passes straight through callInt and
 * callVoid, which then do nothing. The environment is fetched for every call because JNI ties it
 * to the current thread.
 */
#include "host/jni/JniHost.h"

#include "engine/Log.h"

namespace mv {

namespace {

/// No further JNI call is allowed while an exception is pending.
bool swallowException(JNIEnv& java) {
    if (!java.ExceptionCheck()) return false;
    java.ExceptionClear();
    return true;
}

} // namespace

JniHost::JniHost(JavaVM& machine, HostConfig config) : m_machine(machine), m_config(std::move(config)) {
    JNIEnv* java = environment();
    jclass found = java ? java->FindClass(m_config.hostClass.c_str()) : nullptr;
    // A failed lookup leaves an exception pending, which must be cleared here. m_class then stays
    // null, and every later find gives null.
    if (!java || swallowException(*java)) {
        logError("cannot find the host class {}", m_config.hostClass);
        return;
    }
    // A local reference dies when the native call returns; the global one lasts until the
    // destructor deletes it.
    m_class = static_cast<jclass>(java->NewGlobalRef(found));
    java->DeleteLocalRef(found);
    m_checkDialog = find("CheckDialog", "(I)I");
}

JniHost::~JniHost() {
    if (JNIEnv* java = environment(); java && m_class) java->DeleteGlobalRef(m_class);
}

JNIEnv* JniHost::environment() const {
    void* java = nullptr;
    return m_machine.GetEnv(&java, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(java) : nullptr;
}

jmethodID JniHost::find(const char* name, const char* signature) const {
    JNIEnv* java = environment();
    if (!java || !m_class) return nullptr;
    jmethodID method = java->GetStaticMethodID(m_class, name, signature);
    if (swallowException(*java)) logDebug("the host has no method {} {}", name, signature);
    return method;
}

int JniHost::callInt(jmethodID method, jvalue argument) const {
    JNIEnv* java = environment();
    if (!java || !method) return 0;
    const int answer = java->CallStaticIntMethodA(m_class, method, &argument);
    // After an exception the returned number means nothing, so it is replaced by 0.
    return swallowException(*java) ? 0 : answer;
}

void JniHost::callVoid(jmethodID method, jvalue argument) const {
    JNIEnv* java = environment();
    if (!java || !method) return;
    java->CallStaticVoidMethodA(m_class, method, &argument);
    swallowException(*java);
}

void JniHost::callWithText(const char* name, const std::string& text) const {
    jmethodID method = find(name, "(Ljava/lang/String;)V");
    if (!method) return;
    // A method was found, so this thread has an environment.
    JNIEnv& java = *environment();
    jstring argument = java.NewStringUTF(text.c_str());
    if (swallowException(java)) return;
    callVoid(method, {.l = argument});
    java.DeleteLocalRef(argument);
}

} // namespace mv
