package com.tiletray.sdkdouble;

// The double's log lines, on the standard error stream beside the game's.
final class Log {
  private Log() {}

  static void info(String line) {
    System.err.println("[java sdk double] " + line);
  }

  static void warn(String line) {
    System.err.println("[java sdk double] warning: " + line);
  }
}
