package org.morvantle;

/** The Java side of libmorvantle.so, and the least that a host has to do with it. */
public class Renderer {
    static native void nativeInit(int width, int height);
    static native void nativeRender();
    static native void nativeTouchBegan(int id, float x, float y);
    static native void nativeTouchMoved(int id, float x, float y);
    static native void nativeTouchEnded(int id, float x, float y);
    static native void nativePause();
    static native void nativeResume();
    static native void nativeQuit();

    /** Whether the game asked for the back key during these frames, as every running screen does. */
    private static boolean polls(int frames) {
        HostActivity.takeCalls();
        for (int i = 0; i < frames; ++i) nativeRender();
        return HostActivity.takeCalls().contains("CheckDialog(0)");
    }

    private static void require(boolean condition, String what) {
        if (!condition) throw new AssertionError(what);
    }

    public static void main(String[] arguments) {
        System.loadLibrary("morvantle");
        nativeInit(480, 320);
        require(HostActivity.takeCalls().contains("CheckDialog(2)"), "the launch takes the back key");

        polls(30);
        nativeTouchBegan(0, 240, 160); // skips the story
        nativeTouchMoved(0, 241, 160);
        nativeTouchEnded(0, 241, 160);
        require(polls(200), "a touch leads on to the title");

        nativePause();
        require(!polls(10), "a paused game stands still");
        nativeInit(480, 320);
        nativeResume();
        require(polls(2), "the game goes on, on the same screen, with a new surface");
        nativeQuit();
    }
}
