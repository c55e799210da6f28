package com.tiletray.sdkdouble;

import com.quorva.sdk.QuorvaVexa;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.atomic.AtomicLong;

// The behaviours of the game's stand-in SDK in Java, answered on a Java thread of its own
// (Worker): the attribution, rewarded videos and interstitials, two offer walls whose
// credits come on the next GetOfferwall, the cash-out option list from a JSON file and
// cash-out answers, with the same delays drawn from the same seed, and the same journal.
// The static methods of QuorvaVexa come here; like the game's calls they come from one
// thread, and so do advance and the script lines.
public final class DoubleSdk {
  private static final String SDK_CLASS = "com.quorva.sdk.QuorvaVexa";

  // The answer delays in seconds of the SDK clock: the lowest and highest the worker draws.
  private static final double[] ATTRIBUTION_DELAY = {0.3, 1.2};
  private static final double[] OPTIONS_DELAY = {0.2, 0.6};
  private static final double[] CASHOUT_DELAY = {0.5, 1.5};
  private static final double[] CREDIT_DELAY = {0.2, 0.5};
  private static final double[] AD_CALLBACK_DELAY = {0.05, 0.15};
  private static final double HEADLESS_WALL_SECONDS = 1.0;
  // "sdk twice": the copy of an answer comes this much later than the first.
  private static final double TWICE_GAP = 0.5;

  // The answers that can pay or count something, one kind each ("sdk twice" repeats the
  // next of every kind).
  private enum AnswerKind { REWARD, CASHOUT, INTERSTITIAL_CLOSE, WALL_CLOSE, CREDIT }
  private static final String[][] OFFERS = {
    {"Reach level 20 in Gem Quarry", "300", "Install and open Farm Days", "120", "Answer a short survey", "200"},
    {"Play Word Town for 10 minutes", "150", "Sign up for Recipe Box", "250", "Watch a video", "20"},
  };

  private static volatile DoubleSdk current = new DoubleSdk(new Settings());

  private final Settings settings;
  private final Journal journal;
  private final Worker worker;
  private QuorvaVexa.QuorvaVexaListener attributionListener;
  private final AtomicLong attributionGeneration = new AtomicLong();
  private final List<List<Integer>> pendingCredits = List.of(new ArrayList<>(), new ArrayList<>());
  private final Set<String> throwNext = new HashSet<>();
  private final boolean[] twiceNext = new boolean[AnswerKind.values().length];
  // How many analytics events of each name the game sent (CUSTOM and LEVEL alike).
  private final Map<String, Integer> eventsSent = new HashMap<>();

  // The ad playing, if any.
  private boolean adShowing;
  private boolean adRewarded;
  private boolean adPlayed;
  private double adSecondsLeft;
  private Object adListener;
  // The offer wall open, if any.
  private int wallOpen = -1;
  private double wallSecondsOpen;
  private QuorvaVexa.OnOfferwallListener wallListener;

  private DoubleSdk(Settings settings) {
    this.settings = settings;
    journal = new Journal(settings.dataFolder);
    worker = new Worker(settings.seed);
  }

  static synchronized void start(Settings settings) {
    stopCurrent();
    current = new DoubleSdk(settings);
    Log.info("organic " + yesNo(settings.organic) + ", ads " + (settings.adsReady ? "ready" : "none")
        + ", reward " + yesNo(settings.rewardPays) + ", cash-out " + (settings.cashoutAccepts ? "accept" : "refuse")
        + ", ads play " + settings.adSeconds + " s" + (settings.headless ? " and end by themselves" : ""));
  }

  static synchronized void stopCurrent() {
    current.worker.stop();
    current.journal.close();
  }

  public static DoubleSdk get() {
    return current;
  }

  private static String yesNo(boolean b) {
    return b ? "yes" : "no";
  }

  // A test's "sdk throw METHOD": the next call of that method throws, as a broken SDK would.
  private void maybeThrow(String method) {
    if (throwNext.remove(method)) throw new IllegalStateException("the double was told to fail " + method);
  }

  // --- Calls

  public void init(String config, QuorvaVexa.QuorvaVexaListener listener) {
    journal.call(worker.now(), SDK_CLASS, "init", config, listenerArg(QuorvaVexa.QuorvaVexaListener.class, listener));
    maybeThrow("init");
    if (!present("init", listener)) return;
    attributionListener = listener;
    sendAttribution();
  }

  public void event(String kind, String name, String value) {
    journal.call(worker.now(), SDK_CLASS, "Event", kind, name, value);
    maybeThrow("Event");
    if (!"CUSTOM".equals(kind) && !"LEVEL".equals(kind)) {
      Log.warn("event of unknown kind " + kind + "; not recorded");
      return;
    }
    journal.analytics(worker.now(), kind, name, value);
    eventsSent.merge(name, 1, Integer::sum);
  }

  public void cashOut(String data, int coin, int days, int adViews, double amount,
      QuorvaVexa.QuorvaCashoutListener listener) {
    journal.call(worker.now(), SDK_CLASS, "CashOut", data, coin, days, adViews, amount,
        listenerArg(QuorvaVexa.QuorvaCashoutListener.class, listener));
    maybeThrow("CashOut");
    if (!present("CashOut", listener)) return;
    // The server refuses a request whose option it cannot read.
    boolean readable = Json.parse(data) instanceof Map;
    boolean accepted = readable && settings.cashoutAccepts;
    answer(AnswerKind.CASHOUT, CASHOUT_DELAY, QuorvaVexa.QuorvaCashoutListener.class, "onResult", () -> listener.onResult(accepted),
        accepted);
  }

  public void getGoldCashOut(QuorvaVexa.OnGetGoldCashOutListener listener) {
    journal.call(worker.now(), SDK_CLASS, "GetGoldCashOut",
        listenerArg(QuorvaVexa.OnGetGoldCashOutListener.class, listener));
    maybeThrow("GetGoldCashOut");
    if (!present("GetGoldCashOut", listener)) return;
    // Read when the answer goes, as a server reads its list when asked.
    worker.schedule(worker.now(), OPTIONS_DELAY[0], OPTIONS_DELAY[1], () -> {
      String options = readOptions();
      journal.answer(worker.now(), QuorvaVexa.OnGetGoldCashOutListener.class.getName(), "onResult", options);
      listener.onResult(options);
    });
  }

  public void showRewardVideoAd(QuorvaVexa.OnRewardListener listener) {
    journal.call(worker.now(), SDK_CLASS, "ShowRewardVideoAd", listenerArg(QuorvaVexa.OnRewardListener.class, listener));
    maybeThrow("ShowRewardVideoAd");
    if (present("ShowRewardVideoAd", listener)) showAd(true, listener);
  }

  public void showInterstitialAd(QuorvaVexa.OnInterstitialListener listener) {
    journal.call(worker.now(), SDK_CLASS, "ShowInterstitialAd",
        listenerArg(QuorvaVexa.OnInterstitialListener.class, listener));
    maybeThrow("ShowInterstitialAd");
    if (present("ShowInterstitialAd", listener)) showAd(false, listener);
  }

  public boolean isReady(String method) {
    journal.call(worker.now(), SDK_CLASS, method);
    maybeThrow(method);
    return settings.adsReady;
  }

  public void showOfferwall(int wall, QuorvaVexa.OnOfferwallListener listener) {
    journal.call(worker.now(), SDK_CLASS, "ShowOfferwall", wall, listenerArg(QuorvaVexa.OnOfferwallListener.class, listener));
    maybeThrow("ShowOfferwall");
    if (!knownWall("ShowOfferwall", wall) || !present("ShowOfferwall", listener)) return;
    if (wallOpen >= 0) {
      Log.info("the " + wallTitle(wallOpen) + " wall is already open");
      return;
    }
    wallOpen = wall;
    wallSecondsOpen = 0;
    wallListener = listener;
    Log.info(wallTitle(wall) + " wall opened");
  }

  public void getOfferwall(int wall, QuorvaVexa.OnGetOfferwallListener listener) {
    journal.call(worker.now(), SDK_CLASS, "GetOfferwall", wall, listenerArg(QuorvaVexa.OnGetOfferwallListener.class, listener));
    maybeThrow("GetOfferwall");
    if (!knownWall("GetOfferwall", wall) || !present("GetOfferwall", listener)) return;
    List<Integer> pending = pendingCredits.get(wall);
    if (pending.isEmpty()) return;
    // One report answers the request; the credits are added up, as many as 32 bits hold.
    long sum = 0;
    int taken = 0;
    while (taken < pending.size() && sum + pending.get(taken) <= Integer.MAX_VALUE) sum += pending.get(taken++);
    pending.subList(0, taken).clear();
    if (!pending.isEmpty()) {
      Log.info(pending.size() + " credits of the " + wallTitle(wall)
          + " wall wait for its next query: their sum passes 32 bits");
    }
    int amount = (int) sum;
    answer(AnswerKind.CREDIT, CREDIT_DELAY, QuorvaVexa.OnGetOfferwallListener.class, "onCredited",
        () -> listener.onCredited(amount), amount);
  }

  public void vibrator(long[] pattern) {
    journal.call(worker.now(), SDK_CLASS, "Vibrator", (Object) pattern);
    maybeThrow("Vibrator");
    StringBuilder text = new StringBuilder();
    if (pattern != null) {
      for (long ms : pattern) text.append(text.length() > 0 ? ", " : "").append(ms);
    }
    Log.info("vibrate {" + text + "}");
  }

  // --- The clock

  void advance(double seconds) {
    if (!(seconds >= 0) || Double.isInfinite(seconds)) seconds = 0;
    updateAd(seconds);
    if (wallOpen >= 0 && settings.headless && settings.headlessWallsClose) {
      wallSecondsOpen += seconds;
      if (wallSecondsOpen >= HEADLESS_WALL_SECONDS) closeOfferwall();
    }
    worker.advance(seconds);
  }

  // --- Answers

  private interface Call {
    void run();
  }

  private void sendAttribution() {
    boolean organic = settings.organic;
    long generation = attributionGeneration.incrementAndGet();
    QuorvaVexa.QuorvaVexaListener listener = attributionListener;
    String network = organic ? "Organic" : "Stand-in Network";
    String adgroup = organic ? "" : "stand-in";
    worker.schedule(worker.now(), ATTRIBUTION_DELAY[0], ATTRIBUTION_DELAY[1], () -> {
      if (generation != attributionGeneration.get()) return;
      journal.answer(worker.now(), QuorvaVexa.QuorvaVexaListener.class.getName(), "onResult", "success", organic,
          network, adgroup);
      listener.onResult("success", organic, network, adgroup);
    });
  }

  // The worker calls the listener after a delay: journalled, then the call itself; twice
  // when "sdk twice" asked for the kind, the copy TWICE_GAP later.
  private void answer(AnswerKind kind, double[] delay, Class<?> type, String method, Call call, Object... args) {
    Runnable send = () -> {
      journal.answer(worker.now(), type.getName(), method, args);
      call.run();
    };
    boolean twice = twiceNext[kind.ordinal()];
    twiceNext[kind.ordinal()] = false;
    worker.schedule(worker.now(), delay[0], delay[1], send);
    if (!twice) return;
    Log.info(type.getName() + "." + method + " will arrive twice");
    worker.schedule(worker.now(), delay[0] + TWICE_GAP, delay[1] + TWICE_GAP, send);
  }

  private void twice() {
    Arrays.fill(twiceNext, true);
    Log.info("the next reward, cash-out answer, ad close, wall close and credit arrive twice");
  }

  // "sdk expect event NAME N": null when the double got N analytics events NAME.
  private String expectEvent(String name, String count) {
    String actual = Integer.toString(eventsSent.getOrDefault(name, 0));
    if (actual.equals(count)) return null;
    return "expected " + count + " analytics events " + name + ", the Java double of the SDK got " + actual;
  }

  private String readOptions() {
    Path file = Path.of(settings.optionsFile);
    try {
      return new String(Files.readAllBytes(file), StandardCharsets.UTF_8);
    } catch (IOException | RuntimeException e) {
      Log.warn("no cash-out option list at " + settings.optionsFile + "; answering with an empty list");
      return "[]";
    }
  }

  private static Journal.Listener listenerArg(Class<?> type, Object listener) {
    return new Journal.Listener(type, listener);
  }

  private static boolean present(String method, Object listener) {
    if (listener != null) return true;
    Log.warn(method + " needs a listener; call ignored");
    return false;
  }

  private static boolean knownWall(String method, int wall) {
    if (wall == 0 || wall == 1) return true;
    Log.warn(method + " for an unknown wall " + wall + "; ignored");
    return false;
  }

  private static String wallTitle(int wall) {
    return wall == 1 ? "Tapjoy" : "IronSource";
  }

  // --- The ad

  private void showAd(boolean rewarded, Object listener) {
    String what = rewarded ? "rewarded video" : "interstitial";
    if (!settings.adsReady) {
      Log.info("no " + what + " ready; nothing shown");
      return;
    }
    if (adShowing) {
      Log.info("an ad is already showing; " + what + " not shown");
      return;
    }
    adShowing = true;
    adRewarded = false;
    adPlayed = false;
    adSecondsLeft = settings.adSeconds;
    adListener = listener;
    Log.info(what + " shown for " + settings.adSeconds + " s");
    if (settings.adSeconds <= 0) updateAd(0);
  }

  private boolean adIsRewardedVideo() {
    return adListener instanceof QuorvaVexa.OnRewardListener;
  }

  private void updateAd(double seconds) {
    if (!adShowing || adPlayed) return;
    adSecondsLeft = Math.max(0.0, adSecondsLeft - seconds);
    if (adSecondsLeft > 0) return;
    adPlayed = true;
    if (adIsRewardedVideo() && settings.rewardPays) {
      adRewarded = true;
      QuorvaVexa.OnRewardListener listener = (QuorvaVexa.OnRewardListener) adListener;
      answer(AnswerKind.REWARD, AD_CALLBACK_DELAY, QuorvaVexa.OnRewardListener.class, "onReward", listener::onReward);
    }
    if (settings.headless) endAd();
  }

  private boolean closeAd() {
    if (!adShowing || (!adIsRewardedVideo() && !adPlayed)) return false;
    endAd();
    return true;
  }

  private void endAd() {
    Object listener = adListener;
    boolean rewardedVideo = adIsRewardedVideo();
    adShowing = false;
    adListener = null;
    if (!rewardedVideo) {
      QuorvaVexa.OnInterstitialListener closed = (QuorvaVexa.OnInterstitialListener) listener;
      answer(AnswerKind.INTERSTITIAL_CLOSE, AD_CALLBACK_DELAY, QuorvaVexa.OnInterstitialListener.class, "onClosed", closed::onClosed);
    } else if (!adRewarded) {
      Log.info("rewarded video ended before the reward; nothing paid");
    }
  }

  // --- The offer walls

  private void credit(int wall, int amount) {
    pendingCredits.get(wall).add(amount);
    Log.info(amount + " coins waiting on the " + wallTitle(wall) + " wall");
  }

  private void closeOfferwall() {
    if (wallOpen < 0) return;
    QuorvaVexa.OnOfferwallListener listener = wallListener;
    wallOpen = -1;
    wallListener = null;
    answer(AnswerKind.WALL_CLOSE, AD_CALLBACK_DELAY, QuorvaVexa.OnOfferwallListener.class, "onClosed", listener::onClosed);
  }

  // --- Script lines

  String scriptLine(String line) {
    String[] words = line.trim().split("[ \t]+");
    if (words.length == 0 || !words[0].equals("sdk")) return "not an sdk line";
    String verb = words.length > 1 ? words[1] : "";
    switch (verb) {
      case "organic": {
        boolean before = settings.organic;
        String error = one(words, "--sdk-organic");
        // The attribution can change while the game runs: the SDK tells its listener again.
        if (error == null && attributionListener != null && settings.organic != before) sendAttribution();
        return error;
      }
      case "ads": return one(words, "--sdk-ads");
      case "reward": return one(words, "--sdk-reward");
      case "cashout": return one(words, "--sdk-cashout");
      case "credit": {
        int wall = words.length == 4 ? (words[2].equals("ironsource") ? 0 : words[2].equals("tapjoy") ? 1 : -1) : -1;
        int amount = -1;
        if (wall >= 0) {
          try {
            amount = words[3].matches("[0-9]+") ? Integer.parseInt(words[3]) : -1;
          } catch (NumberFormatException e) {
            amount = -1;
          }
        }
        if (wall < 0 || amount < 0) {
          return "sdk credit takes ironsource or tapjoy and a whole number of coins from 0 to 2147483647";
        }
        credit(wall, amount);
        return null;
      }
      case "walls":
        if (words.length != 3 || !(words[2].equals("close") || words[2].equals("stay"))) {
          return "sdk walls takes close or stay";
        }
        settings.headlessWallsClose = words[2].equals("close");
        return null;
      case "closewall":
        if (words.length != 2) return "sdk closewall takes no word";
        if (wallOpen < 0) return "sdk closewall: no offer wall is open";
        closeOfferwall();
        return null;
      case "closead":
        if (words.length != 2) return "sdk closead takes no word";
        if (!adShowing) return "sdk closead: no ad is showing";
        if (!closeAd()) return "sdk closead: the ad cannot be closed yet";
        return null;
      case "twice":
        if (words.length != 2) return "sdk twice takes no word";
        twice();
        return null;
      case "expect":
        if (words.length != 5 || !words[2].equals("event")) return "sdk expect takes event NAME N here";
        return expectEvent(words[3], words[4]);
      case "throw":
        if (words.length != 3) return "sdk throw takes the name of a method of " + SDK_CLASS;
        throwNext.add(words[2]);
        return null;
      default:
        return "unknown sdk line; sdk takes organic, ads, reward, cashout, credit, closead, walls, closewall or twice";
    }
  }

  private String one(String[] words, String flag) {
    String verb = words[1];
    if (words.length != 3) return "sdk " + verb + " takes one word";
    if (settings.apply(flag, words[2]) != null) return "sdk " + verb + ": '" + words[2] + "' is not one of its words";
    return null;
  }
}
