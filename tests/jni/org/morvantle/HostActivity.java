package org.morvantle;

import java.util.ArrayList;
import java.util.List;

/** A host that notes every call and answers each with a number of its own. */
public class HostActivity {
    static final List<String> calls = new ArrayList<>();

    private static int note(String call, int answer) {
        calls.add(call);
        return answer;
    }

    public static String takeCalls() {
        String all = String.join(" ", calls);
        calls.clear();
        return all;
    }

    public static int CheckDialog(int mode) { return note("CheckDialog(" + mode + ")", 11); }
    public static int adclose() { return note("adclose", 0); }
    public static void startInterstil() { note("startInterstil", 0); }
    public static int countView() { return note("countView", 12); }
    public static void startAdColony() { note("startAdColony", 0); }
    public static int onReward(int request) { return note("onReward(" + request + ")", 13); }
    public static int logincheck() { return note("logincheck", 14); }
    public static int logincheck1() { return note("logincheck1", 15); }
    public static void showmyachi(String id) { note("showmyachi(" + id + ")", 0); }
    public static void showmyachilist(String id) { note("showmyachilist(" + id + ")", 0); }
    public static void showmylead(String id) { note("showmylead(" + id + ")", 0); }
    public static void sendScore(int score) { note("sendScore(" + score + ")", 0); }
    public static void requestPurchasing(String product) { note("requestPurchasing(" + product + ")", 0); }
    public static int CheckItem() { return note("CheckItem", 16); }
    public static int InitItem() { return note("InitItem", 0); }

    /** A store whose purchases complete when it is told, and are reported until they are acknowledged. */
    public static class Store {
        static String ordered = "";
        static boolean completed = false;

        public static void requestPurchasing(String product) { ordered = product; }
        public static void complete() { completed = !ordered.isEmpty(); }
        public static int CheckItem() { return completed ? 1 : 0; }
        public static int InitItem() {
            completed = false;
            ordered = "";
            return 0;
        }
    }

    /** Lacks nearly everything, and fails at one of the two things that it has. */
    public static class Careless {
        public static int countView() { throw new IllegalStateException("no network"); }
        public static int CheckItem() { return 1; }
    }
}
