package com.tiletray.bridge;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;

// The handler behind every listener the game gives the SDK: a java.lang.reflect.Proxy of
// the listener's interface whose calls go to the game through one native method. It holds
// the listener's id, never an address: a call for a listener the game has let go, or
// after the game began quitting, is dropped on the native side.
public final class NativeListener implements InvocationHandler {
  private final long id;
  private final String listenerInterface;

  public NativeListener(long id, String listenerInterface) {
    this.id = id;
    this.listenerInterface = listenerInterface;
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] args) {
    // The methods of Object answer here and never reach the game.
    if (method.getDeclaringClass() == Object.class) {
      switch (method.getName()) {
        case "toString":
          return listenerInterface + " listener #" + id;
        case "hashCode":
          return Long.hashCode(id);
        case "equals":
          return args != null && args.length == 1 && args[0] == proxy;
        default:
          return null;
      }
    }
    call(id, method.getName(), args == null ? new Object[0] : args);
    // The listeners' methods answer nothing; a method of another return type gets the
    // zero of its type rather than a NullPointerException in the SDK's thread.
    Class<?> type = method.getReturnType();
    if (type == boolean.class) return Boolean.FALSE;
    if (type == int.class) return 0;
    if (type == long.class) return 0L;
    if (type == double.class) return 0.0;
    if (type == float.class) return 0.0f;
    if (type == short.class) return (short) 0;
    if (type == byte.class) return (byte) 0;
    if (type == char.class) return (char) 0;
    return null;
  }

  private static native void call(long id, String method, Object[] args);
}
