package com.tiletray.sdkdouble;

// How the double behaves: the stand-in SDK's --sdk-* flags, word for word, handed over by
// the game when it starts the JNI backend, and changed while the game runs by the script
// lines "sdk ...".
final class Settings {
  boolean organic = true;
  boolean adsReady = true;
  boolean rewardPays = true;
  boolean cashoutAccepts = true;
  String optionsFile = "";
  double adSeconds = 3;
  boolean headless = false;  // ads and walls end by themselves
  boolean headlessWallsClose = true;
  String dataFolder = "";
  long seed = 0;

  // Applies one flag; the reason it was refused, or null.
  String apply(String flag, String value) {
    switch (flag) {
      case "--sdk-organic": return choice(flag, value, "yes", "no", v -> organic = v);
      case "--sdk-ads": return choice(flag, value, "ready", "none", v -> adsReady = v);
      case "--sdk-reward": return choice(flag, value, "yes", "no", v -> rewardPays = v);
      case "--sdk-cashout": return choice(flag, value, "accept", "refuse", v -> cashoutAccepts = v);
      case "--sdk-options":
        optionsFile = value;
        return null;
      case "--sdk-ad-seconds":
        try {
          double seconds = Double.parseDouble(value);
          if (!(seconds >= 0 && seconds <= 3600)) throw new NumberFormatException();
          adSeconds = seconds;
          return null;
        } catch (NumberFormatException e) {
          return flag + " takes a number of seconds from 0 to 3600, not '" + value + "'";
        }
      case "--headless": return choice(flag, value, "yes", "no", v -> headless = v);
      case "--data-dir":
        dataFolder = value;
        return null;
      case "--seed":
        try {
          seed = Long.parseUnsignedLong(value);
          return null;
        } catch (NumberFormatException e) {
          return flag + " takes a whole number, not '" + value + "'";
        }
      default: return "unknown flag " + flag;
    }
  }

  private interface Setter {
    void set(boolean value);
  }

  private static String choice(String flag, String value, String yes, String no, Setter setter) {
    if (value.equals(yes)) {
      setter.set(true);
      return null;
    }
    if (value.equals(no)) {
      setter.set(false);
      return null;
    }
    return flag + " takes " + yes + " or " + no + ", not '" + value + "'";
  }
}
