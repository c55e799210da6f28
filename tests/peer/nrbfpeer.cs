// The save-format peer: the five saved record classes, read and written with the
// platform's own BinaryFormatter, so the game's reader and writer can be checked
// against the format's home implementation in both directions.
//
//   nrbfpeer.exe read FILE             prints the graph of FILE as canonical text
//   nrbfpeer.exe write CASE FILE       writes one of the named cases to FILE
//   nrbfpeer.exe resave FILE OUT       reads FILE and writes the same graph to OUT
//   nrbfpeer.exe cases                 lists the case names
//   nrbfpeer.exe bench N               times N writes and N reads of a populated record
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class PlayerData {
  public int level = 1;
  public int realLv = 1;
  public float coin = 0;
  public float paypal = 0;
  public int promptNum = 3;
  public int returnNum = 3;
  public int refreshNum = 3;
  public string createUserDate = "";
  public string cumulativeGameTime = "";
  public int gameDays = 0;
  public int reciveSignDays = 0;
  public string lastReciveSignDate = "";
  public string lastSignDate = "";
  public int AdViewsCoin = 0;
  public int AdViewsPaypal = 0;
  public bool isFinishedGuide = false;
  public bool isFirstReceiveCoin = true;
  public bool isFirstReceivePaypal = true;
  public bool isOrganic = true;
  public int giftCoinReceiveTimes = 0;
  public int giftCoinCanReceiveTimes = 5;
  public int giftPaypalReceiveTimes = 0;
  public int giftPaypalCanReceiveTimes = 5;
  public string lastCoinCdTime = "";
  public string lastPaypalCdTime = "";
  public int truntableTimes = 1;
  public int passLv = 0;
  public int coinCardAdViews = 0;
  public int paypalCardAdViews = 0;
  public int spaceShipCoinAdViews = 0;
  public int spaceShipPaypalAdViews = 0;
  public int turntableAdViews = 0;
  public int promptAdViews = 0;
  public int refreshAdViews = 0;
  public int passRewardDoubleAdViews = 0;
  public bool isFirstLogin = true;
  public bool isOnSound = true;
  public bool isOnMusic = true;
  public int curOnlineRewardTimer = 0;
  public int skinID = 0;
  public bool isTryOutSkin = false;
  public int tryOutSkinId = 0;
  public bool isFinishOffers = false;
}

[Serializable]
public class TaskInfo {
  public int id;
  public int coinNum;
  public string missionDetails;
  public int state;
  public int progress;
  public int target;
  public int type;
  public TaskInfo() {}
  public TaskInfo(int id, int coinNum, string missionDetails, int state, int progress, int target, int type) {
    this.id = id; this.coinNum = coinNum; this.missionDetails = missionDetails; this.state = state;
    this.progress = progress; this.target = target; this.type = type;
  }
}

[Serializable]
public class OnlineRewardInfo {
  public int id;
  public int coinNum;
  public string missionDetails;
  public int targetTime;
  public int state;
  public OnlineRewardInfo() {}
  public OnlineRewardInfo(int id, int coinNum, string missionDetails, int targetTime, int state) {
    this.id = id; this.coinNum = coinNum; this.missionDetails = missionDetails;
    this.targetTime = targetTime; this.state = state;
  }
}

[Serializable]
public class SkinInfo {
  public int id;
  public int state;
  public int coin;
  public int level;
  public SkinInfo() {}
  public SkinInfo(int id, int state, int coin, int level) {
    this.id = id; this.state = state; this.coin = coin; this.level = level;
  }
}

[Serializable]
public class WithdrawalRecordInfo {
  public int id;
  public string time;
  public string account;
  public double amount;
  public int state;
  public WithdrawalRecordInfo() {}
  public WithdrawalRecordInfo(int id, string time, string account, double amount, int state) {
    this.id = id; this.time = time; this.account = account; this.amount = amount; this.state = state;
  }
}

// Files of the game name its own code library; this peer maps every type name to its
// own classes whatever assembly the file names.
sealed class AnyAssemblyBinder : SerializationBinder {
  public override Type BindToType(string assemblyName, string typeName) {
    string plain = typeName;
    if (typeName.StartsWith("System.Collections.Generic.List`1[[")) {
      string arg = typeName.Substring("System.Collections.Generic.List`1[[".Length);
      int comma = arg.IndexOf(',');
      string elem = comma >= 0 ? arg.Substring(0, comma) : arg.TrimEnd(']');
      switch (elem) {
        case "TaskInfo": return typeof(List<TaskInfo>);
        case "OnlineRewardInfo": return typeof(List<OnlineRewardInfo>);
        case "SkinInfo": return typeof(List<SkinInfo>);
        case "WithdrawalRecordInfo": return typeof(List<WithdrawalRecordInfo>);
      }
    }
    Type own = Assembly.GetExecutingAssembly().GetType(plain);
    if (own != null) return own;
    return Type.GetType(typeName + ", " + assemblyName);
  }
}

static class Peer {
  // Strings built at run time, so that equal texts are distinct instances as in the game.
  static string Fresh(string s) { return new StringBuilder(s).ToString(); }

  static Dictionary<string, Func<object>> Cases() {
    var c = new Dictionary<string, Func<object>>();
    c["player-defaults"] = () => new PlayerData();
    c["player-populated"] = () => {
      var p = new PlayerData();
      p.level = 57; p.realLv = 23; p.coin = 12345f; p.paypal = 0.1f;
      p.promptNum = 0; p.returnNum = 7; p.refreshNum = 2147483647;
      p.gameDays = 12; p.reciveSignDays = 9;
      p.lastReciveSignDate = Fresh("2024-03-05-18:07:42");
      p.lastSignDate = Fresh("2024-03-05-18:07:42");
      p.AdViewsCoin = 31; p.AdViewsPaypal = 17;
      p.isFirstReceiveCoin = false; p.isOrganic = false;
      p.lastCoinCdTime = Fresh("玩家 player@example.com ✓");
      p.truntableTimes = 0; p.passLv = 56; p.coinCardAdViews = 4; p.paypalCardAdViews = 5;
      p.spaceShipCoinAdViews = 6; p.spaceShipPaypalAdViews = 7; p.turntableAdViews = 8;
      p.promptAdViews = 9; p.refreshAdViews = 10; p.passRewardDoubleAdViews = -11;
      p.isFirstLogin = false; p.isOnMusic = false; p.curOnlineRewardTimer = 216001;
      p.skinID = 3; p.isTryOutSkin = true; p.tryOutSkinId = 5; p.isFinishOffers = true;
      return p;
    };
    c["player-shared"] = () => {
      // One text instance in three fields, and a null string.
      var p = new PlayerData();
      string d = Fresh("2023-12-31-23:59:59");
      p.lastReciveSignDate = d; p.lastSignDate = d; p.lastPaypalCdTime = d;
      p.createUserDate = null;
      p.coin = float.MaxValue; p.paypal = -0.0f;
      return p;
    };
    c["player-onetext"] = () => {
      // One text instance in all six string fields.
      var p = new PlayerData();
      string t = Fresh("2024-02-29-12:00:00");
      p.createUserDate = t; p.cumulativeGameTime = t; p.lastReciveSignDate = t;
      p.lastSignDate = t; p.lastCoinCdTime = t; p.lastPaypalCdTime = t;
      return p;
    };
    c["player-edge"] = () => {
      var p = new PlayerData();
      p.level = int.MinValue; p.realLv = int.MaxValue;
      p.coin = float.Epsilon; p.paypal = float.NaN;
      p.createUserDate = new string('x', 127);
      p.cumulativeGameTime = new string('y', 128);
      p.lastReciveSignDate = new string('中', 5462);  // 16386 UTF-8 bytes: a 3-byte length
      p.lastSignDate = "\ud800 lone";                  // a lone surrogate
      p.lastCoinCdTime = "tab\tquote\"back\\slash\nnewline";
      p.lastPaypalCdTime = "😀";
      return p;
    };
    c["tasks-defaults"] = () => { var l = new List<TaskInfo>(); l.Add(new TaskInfo()); l.Add(new TaskInfo()); return l; };
    c["tasks-empty"] = () => new List<TaskInfo>();
    c["tasks-populated"] = () => {
      var l = new List<TaskInfo>();
      string shared = Fresh("complete 1 level");
      l.Add(new TaskInfo(0, 50, Fresh("Use the item +1"), 1, 1, 1, 0));
      l.Add(new TaskInfo(4, 50, shared, 0, 0, 1, 2));
      l.Add(new TaskInfo(5, 150, shared, 2, 10, 10, 2));
      return l;
    };
    c["tasks-onenull"] = () => {
      var l = new List<TaskInfo>();
      for (int i = 0; i < 7; i++) l.Add(new TaskInfo(i, 50 * i, Fresh("任务 " + i), i % 3, i, 10, i % 3));
      return l;  // capacity 8
    };
    c["tasks-sparse"] = () => {
      var l = new List<TaskInfo>(300);
      l.Add(new TaskInfo(1, 150, Fresh("start the spin +3"), 0, 2, 3, 1));
      l.Add(new TaskInfo(2, 150, Fresh("start the spin +10"), 0, 2, 10, 1));
      return l;
    };
    c["tasks-cleared"] = () => {
      var l = new List<TaskInfo>();
      l.Add(new TaskInfo(1, 1, "a", 0, 0, 1, 0)); l.Add(new TaskInfo(2, 2, "b", 0, 0, 1, 0));
      l.Add(new TaskInfo(3, 3, "c", 0, 0, 1, 0));
      l.Clear();
      return l;
    };
    c["online-defaults"] = () => {
      var l = new List<OnlineRewardInfo>();
      l.Add(new OnlineRewardInfo(0, 20, "x20", 600, 0));
      l.Add(new OnlineRewardInfo(1, 40, "x40", 1200, 1));
      l.Add(new OnlineRewardInfo(2, 60, "x60", 3600, 2));
      l.Add(new OnlineRewardInfo(3, 100, "x100", 5400, 0));
      return l;
    };
    c["online-255"] = () => {
      var l = new List<OnlineRewardInfo>(256);
      l.Add(new OnlineRewardInfo(7, 20, "", 600, 0));
      return l;  // 255 null slots
    };
    c["skins-grown"] = () => {
      var l = new List<SkinInfo>();
      for (int i = 0; i < 5; i++) l.Add(new SkinInfo(i, i == 0 ? 4 : 0, 10000, 50 * i));
      return l;
    };
    c["skins-256"] = () => {
      var l = new List<SkinInfo>(259);
      for (int i = 0; i < 3; i++) l.Add(new SkinInfo(i, 3, 0, 0));
      return l;  // 256 null slots
    };
    c["withdrawals-populated"] = () => {
      var l = new List<WithdrawalRecordInfo>();
      string mail = Fresh("wang.wei@example.cn");
      l.Add(new WithdrawalRecordInfo(0, Fresh("2024-03-05-18:07:42"), mail, 0.5, 0));
      l.Add(new WithdrawalRecordInfo(1, Fresh("2024-03-06-09:00:01"), mail, 0.1, 1));
      l.Add(new WithdrawalRecordInfo(2, Fresh("2024-03-07-23:59:59"), "", 200, 0));
      return l;
    };
    c["withdrawals-empty"] = () => new List<WithdrawalRecordInfo>();
    // One object in two or more slots of a list: written once, the later slots refer to it.
    c["tasks-shared"] = () => {
      var l = new List<TaskInfo>();
      var a = new TaskInfo(3, 50, Fresh("complete 2 levels"), 0, 1, 2, 2);
      l.Add(a); l.Add(a);                                        // the same object in a row
      l.Add(new TaskInfo(4, 60, a.missionDetails, 1, 0, 1, 2));  // its text in another object
      l.Add(a);                                                  // and once more after it
      return l;
    };
    c["online-shared"] = () => {
      var l = new List<OnlineRewardInfo>();
      var r = new OnlineRewardInfo(1, 40, Fresh("x40"), 1200, 1);
      l.Add(new OnlineRewardInfo(0, 20, Fresh("x20"), 600, 0));
      l.Add(r); l.Add(r);
      l.Add(new OnlineRewardInfo(2, 60, r.missionDetails, 3600, 2));
      l.Add(r);
      return l;  // capacity 8
    };
    c["skins-shared"] = () => {
      var l = new List<SkinInfo>();
      var s = new SkinInfo(1, 3, 500, 20);
      l.Add(new SkinInfo(0, 4, 0, 0)); l.Add(s); l.Add(new SkinInfo(2, 0, 10000, 100)); l.Add(s);
      return l;
    };
    c["withdrawals-shared"] = () => {
      var l = new List<WithdrawalRecordInfo>();
      string mail = Fresh("li.na@example.com");
      var w = new WithdrawalRecordInfo(0, Fresh("2024-05-01-08:00:00"), mail, 1.5, 1);
      l.Add(w);
      l.Add(new WithdrawalRecordInfo(1, mail, mail, 2.0, 0));  // one text in two members
      l.Add(w);
      return l;
    };
    return c;
  }

  static string Str(string s) {
    if (s == null) return "null";
    var b = new StringBuilder("\"");
    foreach (char ch in s) {
      if (ch == '"' || ch == '\\') { b.Append('\\').Append(ch); }
      else if (ch < 0x20) b.AppendFormat("\\u{0:x4}", (int)ch);
      else b.Append(ch);
    }
    return b.Append('"').ToString();
  }

  static string Val(object v) {
    if (v == null) return "null";
    if (v is string) return Str((string)v);
    if (v is bool) return ((bool)v) ? "true" : "false";
    if (v is float) return "f" + BitConverter.ToUInt32(BitConverter.GetBytes((float)v), 0).ToString("x8");
    if (v is double) return "d" + BitConverter.DoubleToInt64Bits((double)v).ToString("x16");
    return Convert.ToString(v, CultureInfo.InvariantCulture);
  }

  static void Fields(StringBuilder o, string prefix, object obj) {
    foreach (var f in obj.GetType().GetFields(BindingFlags.Public | BindingFlags.Instance))
      o.Append(prefix).Append(f.Name).Append('=').Append(Val(f.GetValue(obj))).Append('\n');
  }

  // One line per field; lists also show the size, capacity and change counter.
  static string Canonical(object root) {
    var o = new StringBuilder();
    var t = root.GetType();
    if (t.IsGenericType && t.GetGenericTypeDefinition() == typeof(List<>)) {
      var items = (Array)t.GetField("_items", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(root);
      int size = (int)t.GetField("_size", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(root);
      int version = (int)t.GetField("_version", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(root);
      o.Append("list ").Append(t.GetGenericArguments()[0].Name).Append('\n');
      o.Append("size=").Append(size).Append("\ncapacity=").Append(items.Length)
       .Append("\nversion=").Append(version).Append('\n');
      for (int i = 0; i < size; i++) Fields(o, "[" + i + "].", items.GetValue(i));
    } else {
      o.Append("object ").Append(t.Name).Append('\n');
      Fields(o, "", root);
    }
    return o.ToString();
  }

  static object Read(string path) {
    var f = new BinaryFormatter();
    f.Binder = new AnyAssemblyBinder();
    using (var s = File.OpenRead(path)) return f.Deserialize(s);
  }

  static void Write(object graph, string path) {
    using (var s = File.Create(path)) new BinaryFormatter().Serialize(s, graph);
  }

  static int Bench(int n) {
    var p = (PlayerData)Cases()["player-populated"]();
    var f = new BinaryFormatter();
    f.Binder = new AnyAssemblyBinder();
    var ms = new MemoryStream();
    for (int i = 0; i < 200; i++) { ms.SetLength(0); f.Serialize(ms, p); ms.Position = 0; f.Deserialize(ms); }
    var w = Stopwatch.StartNew();
    for (int i = 0; i < n; i++) { ms.SetLength(0); f.Serialize(ms, p); }
    double writeNs = w.Elapsed.TotalMilliseconds * 1e6 / n;
    byte[] bytes = ms.ToArray();
    var r = Stopwatch.StartNew();
    for (int i = 0; i < n; i++) { f.Deserialize(new MemoryStream(bytes, false)); }
    double readNs = r.Elapsed.TotalMilliseconds * 1e6 / n;
    Console.WriteLine("write_ns " + writeNs.ToString("F0", CultureInfo.InvariantCulture));
    Console.WriteLine("read_ns " + readNs.ToString("F0", CultureInfo.InvariantCulture));
    Console.WriteLine("bytes " + bytes.Length);
    return 0;
  }

  static int Main(string[] args) {
    try {
      if (args.Length == 2 && args[0] == "read") {
        Console.Out.Write(Canonical(Read(args[1])));
        return 0;
      }
      if (args.Length == 3 && args[0] == "write") {
        Func<object> make;
        if (!Cases().TryGetValue(args[1], out make)) { Console.Error.WriteLine("unknown case " + args[1]); return 2; }
        Write(make(), args[2]);
        return 0;
      }
      if (args.Length == 3 && args[0] == "resave") { Write(Read(args[1]), args[2]); return 0; }
      if (args.Length == 1 && args[0] == "cases") {
        foreach (var k in Cases().Keys) Console.WriteLine(k);
        return 0;
      }
      if (args.Length == 2 && args[0] == "bench") return Bench(int.Parse(args[1], CultureInfo.InvariantCulture));
      Console.Error.WriteLine("usage: nrbfpeer.exe read FILE | write CASE FILE | resave FILE OUT | cases | bench N");
      return 2;
    } catch (Exception e) {
      Console.Error.WriteLine("error: " + e.GetType().Name + ": " + e.Message);
      return 1;
    }
  }
}
