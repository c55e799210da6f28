package com.tiletray.sdkdouble;

import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.List;

// What the game's JNI backend and its tests reach besides the publisher's class, when the
// class path holds the double: the start with the stand-in's flags, the SDK clock, the
// script lines, the stop, and calls of a listener from Java threads for the tests.
public final class DoubleControl {
  private DoubleControl() {}

  // Starts a fresh double with flags and values in pairs ("--sdk-organic", "no", ...); the
  // reason a flag was refused, or null.
  public static String start(String[] flags) {
    Settings settings = new Settings();
    for (int i = 0; i + 1 < flags.length; i += 2) {
      String error = settings.apply(flags[i], flags[i + 1]);
      if (error != null) return error;
    }
    DoubleSdk.start(settings);
    return null;
  }

  // The start of a frame: the SDK clock moves on; returns once the answers due have run.
  public static void advance(double seconds) {
    DoubleSdk.get().advance(seconds);
  }

  // A script line "sdk ...": null when done, otherwise the reason it was not.
  public static String scriptLine(String line) {
    return DoubleSdk.get().scriptLine(line);
  }

  public static void stop() {
    DoubleSdk.stopCurrent();
  }

  // Calls `method` of `listener` with `args`, `times` times on each of `threads` new Java
  // threads at once, and returns when all have ended; the number of calls that threw.
  public static int call(Object listener, String method, Object[] args, int threads, int times)
      throws InterruptedException {
    Method target = null;
    for (Class<?> type : listener.getClass().getInterfaces()) {
      for (Method m : type.getMethods()) {
        if (m.getName().equals(method) && m.getParameterCount() == args.length) target = m;
      }
    }
    if (target == null) target = findObjectMethod(method, args.length);
    final Method chosen = target;
    final int[] failed = new int[threads];
    List<Thread> started = new ArrayList<>();
    for (int t = 0; t < threads; t++) {
      final int index = t;
      Thread thread = new Thread(() -> {
        for (int i = 0; i < times; i++) {
          try {
            chosen.invoke(listener, args);
          } catch (ReflectiveOperationException | RuntimeException e) {
            failed[index]++;
          }
        }
      }, "sdk-double-caller-" + t);
      thread.setDaemon(true);
      started.add(thread);
    }
    for (Thread thread : started) thread.start();
    for (Thread thread : started) thread.join();
    int total = 0;
    for (int f : failed) total += f;
    return total;
  }

  // Calls one of Object's methods on the listener, on this thread: its answer as text.
  public static String objectMethod(Object listener, String method, Object other) {
    switch (method) {
      case "toString": return listener.toString();
      case "hashCode": return Integer.toString(listener.hashCode());
      case "equals": return Boolean.toString(listener.equals(other));
      default: return null;
    }
  }

  private static Method findObjectMethod(String method, int count) {
    for (Method m : Object.class.getMethods()) {
      if (m.getName().equals(method) && m.getParameterCount() == count) return m;
    }
    throw new IllegalArgumentException("no method " + method);
  }
}
