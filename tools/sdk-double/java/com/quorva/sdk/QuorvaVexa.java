package com.quorva.sdk;

import com.tiletray.sdkdouble.DoubleSdk;

// The publisher SDK's Java class as the game calls it, answered by the test double: the
// same static methods, signatures and nested listener interfaces as the real one.
public final class QuorvaVexa {
  private QuorvaVexa() {}

  public interface QuorvaVexaListener {
    void onResult(String result, boolean isOrganic, String network, String adgroup);
  }

  public interface OnGetGoldCashOutListener {
    void onResult(String list);
  }

  public interface QuorvaCashoutListener {
    void onResult(boolean isok);
  }

  public interface OnRewardListener {
    void onReward();
  }

  public interface OnInterstitialListener {
    void onClosed();
  }

  public interface OnOfferwallListener {
    void onClosed();
  }

  public interface OnGetOfferwallListener {
    void onCredited(int amount);
  }

  public static void init(String config, QuorvaVexaListener listener) {
    DoubleSdk.get().init(config, listener);
  }

  public static void Event(String kind, String name, String value) {
    DoubleSdk.get().event(kind, name, value);
  }

  public static void CashOut(String data, int coin, int days, int adViews, double amount,
      QuorvaCashoutListener listener) {
    DoubleSdk.get().cashOut(data, coin, days, adViews, amount, listener);
  }

  public static void GetGoldCashOut(OnGetGoldCashOutListener listener) {
    DoubleSdk.get().getGoldCashOut(listener);
  }

  public static void ShowRewardVideoAd(OnRewardListener listener) {
    DoubleSdk.get().showRewardVideoAd(listener);
  }

  public static void ShowInterstitialAd(OnInterstitialListener listener) {
    DoubleSdk.get().showInterstitialAd(listener);
  }

  public static boolean InterstitialIsReady() {
    return DoubleSdk.get().isReady("InterstitialIsReady");
  }

  public static boolean RewardAdIsReady() {
    return DoubleSdk.get().isReady("RewardAdIsReady");
  }

  public static void ShowOfferwall(int wall, OnOfferwallListener listener) {
    DoubleSdk.get().showOfferwall(wall, listener);
  }

  public static void GetOfferwall(int wall, OnGetOfferwallListener listener) {
    DoubleSdk.get().getOfferwall(wall, listener);
  }

  public static void Vibrator(long[] pattern) {
    DoubleSdk.get().vibrator(pattern);
  }
}
