package com.tiletray.sdkdouble;

import java.util.ArrayDeque;
import java.util.PriorityQueue;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.ReentrantLock;

// The double's own thread, a Java thread like the publisher SDK's. Answers are scheduled
// with a delay range; the worker draws each delay in the order the requests came and runs
// the answer on its thread once the SDK clock, moved on by the game's frames, has reached
// the request's time plus that delay. advance returns only once every answer due by then
// has run, so a headless run on a fixed step gets its answers on the same frames each time.
final class Worker {
  private static final class Request {
    final double issuedAt;
    final double minDelay;
    final double maxDelay;
    final Runnable answer;

    Request(double issuedAt, double minDelay, double maxDelay, Runnable answer) {
      this.issuedAt = issuedAt;
      this.minDelay = minDelay;
      this.maxDelay = maxDelay;
      this.answer = answer;
    }
  }

  private static final class Timed implements Comparable<Timed> {
    final double due;
    final long order;
    final Runnable answer;

    Timed(double due, long order, Runnable answer) {
      this.due = due;
      this.order = order;
      this.answer = answer;
    }

    @Override
    public int compareTo(Timed other) {
      if (due != other.due) return due < other.due ? -1 : 1;
      return Long.compare(order, other.order);
    }
  }

  private final ReentrantLock lock = new ReentrantLock();
  private final Condition changed = lock.newCondition();
  private final ArrayDeque<Request> requests = new ArrayDeque<>();
  private final PriorityQueue<Timed> timed = new PriorityQueue<>();
  private final Mt64 random;
  private double clock = 0;
  private long nextOrder = 0;
  private boolean busy = false;
  private boolean stopping = false;
  private final Thread thread;

  Worker(long seed) {
    random = new Mt64(seed);
    thread = new Thread(this::run, "sdk-double-worker");
    // A daemon: the SDK's thread never keeps the game's process alive.
    thread.setDaemon(true);
    thread.start();
  }

  void schedule(double issuedAt, double minDelay, double maxDelay, Runnable answer) {
    lock.lock();
    try {
      requests.addLast(new Request(issuedAt, minDelay, maxDelay, answer));
      changed.signalAll();
    } finally {
      lock.unlock();
    }
  }

  void advance(double seconds) {
    lock.lock();
    try {
      clock += seconds;
      // Most frames bring no request and no answer due: the worker sleeps on.
      if (!hasWork() && !busy) return;
      changed.signalAll();
      long left = TimeUnit.SECONDS.toNanos(5);
      while (hasWork() || busy) {
        if (left <= 0) {
          Log.warn("its worker did not answer within 5 s; the frame goes on");
          return;
        }
        left = changed.awaitNanos(left);
      }
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
    } finally {
      lock.unlock();
    }
  }

  double now() {
    lock.lock();
    try {
      return clock;
    } finally {
      lock.unlock();
    }
  }

  void stop() {
    lock.lock();
    try {
      stopping = true;
      changed.signalAll();
    } finally {
      lock.unlock();
    }
    try {
      thread.join(5000);
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
    }
  }

  private boolean hasWork() {
    return !requests.isEmpty() || (!timed.isEmpty() && timed.peek().due <= clock);
  }

  private void run() {
    lock.lock();
    try {
      for (;;) {
        while (!stopping && !hasWork()) changed.await();
        if (stopping) return;
        if (!requests.isEmpty()) {
          // Drawn here, in the order the requests came, so one seed gives one timing.
          Request request = requests.removeFirst();
          float delay = random.value((float) request.minDelay, (float) request.maxDelay);
          timed.add(new Timed(request.issuedAt + delay, nextOrder++, request.answer));
          changed.signalAll();
          continue;
        }
        Runnable answer = timed.poll().answer;
        busy = true;
        lock.unlock();
        try {
          answer.run();
        } catch (RuntimeException e) {
          Log.warn("an answer failed: " + e);
        } finally {
          // The answer's listener is let go at once, as the stand-in lets go of it.
          answer = null;
          lock.lock();
        }
        busy = false;
        changed.signalAll();
      }
    } catch (InterruptedException e) {
      // stopped
    } finally {
      lock.unlock();
    }
  }
}
