package com.tiletray.sdkdouble;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

// Just enough JSON for the double: reading an object or an array into maps, lists,
// strings, doubles, booleans and null (null for a text that is no JSON), and writing
// values in the journal's one-line form.
final class Json {
  static final Object NULL = new Object();

  private final String text;
  private int at;

  private Json(String text) {
    this.text = text;
  }

  // The value the whole text holds, or null when it is no JSON.
  static Object parse(String text) {
    if (text == null) return null;
    Json reader = new Json(text);
    try {
      Object value = reader.value();
      reader.space();
      return reader.at == text.length() ? value : null;
    } catch (RuntimeException e) {
      return null;
    }
  }

  private void space() {
    while (at < text.length() && " \t\r\n".indexOf(text.charAt(at)) >= 0) at++;
  }

  private Object value() {
    space();
    char c = text.charAt(at);
    if (c == '{') {
      at++;
      Map<String, Object> object = new LinkedHashMap<>();
      space();
      if (text.charAt(at) == '}') {
        at++;
        return object;
      }
      for (;;) {
        space();
        if (text.charAt(at) != '"') throw new IllegalArgumentException();
        String key = string();
        space();
        if (text.charAt(at++) != ':') throw new IllegalArgumentException();
        object.put(key, value());
        space();
        char next = text.charAt(at++);
        if (next == '}') return object;
        if (next != ',') throw new IllegalArgumentException();
      }
    }
    if (c == '[') {
      at++;
      List<Object> list = new ArrayList<>();
      space();
      if (text.charAt(at) == ']') {
        at++;
        return list;
      }
      for (;;) {
        list.add(value());
        space();
        char next = text.charAt(at++);
        if (next == ']') return list;
        if (next != ',') throw new IllegalArgumentException();
      }
    }
    if (c == '"') return string();
    if (text.startsWith("true", at)) {
      at += 4;
      return Boolean.TRUE;
    }
    if (text.startsWith("false", at)) {
      at += 5;
      return Boolean.FALSE;
    }
    if (text.startsWith("null", at)) {
      at += 4;
      return NULL;
    }
    int start = at;
    while (at < text.length() && "+-0123456789.eE".indexOf(text.charAt(at)) >= 0) at++;
    return Double.parseDouble(text.substring(start, at));
  }

  private String string() {
    at++;  // the opening quote
    StringBuilder out = new StringBuilder();
    for (;;) {
      char c = text.charAt(at++);
      if (c == '"') return out.toString();
      if (c < 0x20) throw new IllegalArgumentException();
      if (c != '\\') {
        out.append(c);
        continue;
      }
      char e = text.charAt(at++);
      switch (e) {
        case '"': out.append('"'); break;
        case '\\': out.append('\\'); break;
        case '/': out.append('/'); break;
        case 'b': out.append('\b'); break;
        case 'f': out.append('\f'); break;
        case 'n': out.append('\n'); break;
        case 'r': out.append('\r'); break;
        case 't': out.append('\t'); break;
        case 'u':
          out.append((char) Integer.parseInt(text.substring(at, at + 4), 16));
          at += 4;
          break;
        default: throw new IllegalArgumentException();
      }
    }
  }

  // A text as a JSON string: quotes, backslashes and control characters escaped, the rest
  // as it is (the journal is UTF-8).
  static void quote(StringBuilder out, String s) {
    out.append('"');
    for (int i = 0; i < s.length(); i++) {
      char c = s.charAt(i);
      switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default:
          if (c < 0x20) {
            out.append(String.format("\\u%04x", (int) c));
          } else {
            out.append(c);
          }
      }
    }
    out.append('"');
  }

  static void number(StringBuilder out, double d) {
    if (Double.isNaN(d) || Double.isInfinite(d)) {
      out.append("null");
    } else {
      out.append(Double.toString(d));
    }
  }
}
