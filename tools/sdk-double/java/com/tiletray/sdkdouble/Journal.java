package com.tiletray.sdkdouble;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.io.RandomAccessFile;
import java.lang.reflect.Proxy;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;

// The record of what the game sent the SDK and what it answered, in the stand-in SDK's
// form: every call and every answer as one JSON line of sdk-calls.jsonl, every analytics
// event as one line of analytics.jsonl, both in the data folder. The configuration values
// never reach a file: they are written as "***".
final class Journal {
  private OutputStream calls;
  private OutputStream analytics;

  Journal(String dataFolder) {
    if (dataFolder == null || dataFolder.isEmpty()) return;
    try {
      Files.createDirectories(Path.of(dataFolder));
    } catch (IOException e) {
      Log.warn("cannot make the data folder " + dataFolder + ": " + e.getMessage());
    }
    calls = open(Path.of(dataFolder, "sdk-calls.jsonl"));
    analytics = open(Path.of(dataFolder, "analytics.jsonl"));
  }

  private static OutputStream open(Path path) {
    if (Files.exists(path) && !Files.isRegularFile(path)) {
      Log.warn(path + " is not a plain file; it keeps no such record");
      return null;
    }
    try {
      boolean partial = false;
      if (Files.isRegularFile(path) && Files.size(path) > 0) {
        try (RandomAccessFile file = new RandomAccessFile(path.toFile(), "r")) {
          file.seek(file.length() - 1);
          partial = file.read() != '\n';
        }
      }
      OutputStream out = new FileOutputStream(path.toFile(), true);
      // The next record starts on a line of its own, so that a cut one is the only line lost.
      if (partial) out.write('\n');
      return out;
    } catch (IOException e) {
      Log.warn("cannot write " + path + "; it keeps no such record");
      return null;
    }
  }

  synchronized void call(double time, String javaClass, String method, Object... args) {
    StringBuilder line = new StringBuilder("{\"time\":");
    Json.number(line, time);
    line.append(",\"call\":");
    Json.quote(line, method);
    line.append(",\"class\":");
    Json.quote(line, javaClass);
    line.append(",\"args\":");
    args(line, method, args);
    append(calls, line.append('}'));
  }

  synchronized void answer(double time, String listenerInterface, String method, Object... args) {
    StringBuilder line = new StringBuilder("{\"time\":");
    Json.number(line, time);
    line.append(",\"answer\":");
    Json.quote(line, method);
    line.append(",\"listener\":");
    Json.quote(line, listenerInterface);
    line.append(",\"args\":");
    args(line, method, args);
    append(calls, line.append('}'));
  }

  synchronized void analytics(double time, String kind, String name, String value) {
    StringBuilder line = new StringBuilder("{\"time\":");
    Json.number(line, time);
    line.append(",\"kind\":");
    Json.quote(line, kind);
    line.append(",\"name\":");
    Json.quote(line, name);
    line.append(",\"value\":");
    Json.quote(line, value);
    append(analytics, line.append('}'));
  }

  synchronized void close() {
    try {
      if (calls != null) calls.close();
      if (analytics != null) analytics.close();
    } catch (IOException e) {
      Log.warn("closing the journal: " + e.getMessage());
    }
    calls = null;
    analytics = null;
  }

  private static void args(StringBuilder out, String method, Object[] args) {
    out.append('[');
    for (int i = 0; i < args.length; i++) {
      if (i > 0) out.append(',');
      if (method.equals("init") && i == 0) {
        maskedConfig(out, args[i] instanceof String ? (String) args[i] : null);
      } else {
        value(out, args[i]);
      }
    }
    out.append(']');
  }

  // Every configuration value becomes "***"; an empty one stays empty, so that the record
  // still shows which values were never set.
  private static void maskedConfig(StringBuilder out, String text) {
    Object config = Json.parse(text);
    if (!(config instanceof Map)) {
      out.append("\"***\"");
      return;
    }
    out.append('{');
    boolean first = true;
    for (Map.Entry<?, ?> member : ((Map<?, ?>) config).entrySet()) {
      if (!first) out.append(',');
      first = false;
      Json.quote(out, (String) member.getKey());
      out.append(':');
      Object v = member.getValue();
      out.append(v instanceof String && ((String) v).isEmpty() ? "\"\"" : "\"***\"");
    }
    out.append('}');
  }

  private static void value(StringBuilder out, Object v) {
    if (v instanceof String) {
      Json.quote(out, (String) v);
    } else if (v instanceof Boolean || v instanceof Integer || v instanceof Long) {
      out.append(v);
    } else if (v instanceof Double) {
      Json.number(out, (Double) v);
    } else if (v instanceof long[]) {
      out.append('[');
      long[] a = (long[]) v;
      for (int i = 0; i < a.length; i++) out.append(i > 0 ? "," : "").append(a[i]);
      out.append(']');
    } else if (v instanceof Listener) {
      out.append("{\"listener\":");
      Json.quote(out, ((Listener) v).type);
      out.append('}');
    } else if (v == null) {
      out.append("null");
    } else {
      Json.quote(out, v.toString());
    }
  }

  // A listener argument, journalled by the interface it was given as.
  static final class Listener {
    final String type;

    Listener(Class<?> declared, Object listener) {
      type = listener == null ? "" : declared.getName();
    }
  }

  private static void append(OutputStream out, StringBuilder line) {
    if (out == null) return;
    try {
      out.write(line.append('\n').toString().getBytes(StandardCharsets.UTF_8));
      out.flush();
    } catch (IOException e) {
      Log.warn("cannot write the journal: " + e.getMessage());
    }
  }

  static boolean isProxy(Object o) {
    return o != null && Proxy.isProxyClass(o.getClass());
  }
}
