#include "platform/store/AsyncWriter.h"

#include <sys/resource.h>
#include <unistd.h>

namespace tt::store {

AsyncWriter::AsyncWriter(Done done) : done_(std::move(done)), thread_([this] { Run(); }) {}

AsyncWriter::~AsyncWriter() {
  Flush();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void AsyncWriter::Write(fs::path path, std::vector<uint8_t> bytes) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A file not yet started is written once, with the newest bytes, in the place of the
    // newest hand-over: files handed over in an order reach the disk in that order.
    std::erase_if(jobs_, [&](const Job& job) { return job.path == path; });
    jobs_.push_back({std::move(path), std::move(bytes)});
  }
  wake_.notify_one();
}

void AsyncWriter::Flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

std::size_t AsyncWriter::Pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.size() + (busy_ ? 1 : 0);
}

void YieldToTheFrame() {
#ifdef __linux__
  // The lowest share of a core the scheduler gives a thread that still runs; not an idle
  // class, which a frame waiting on a lock the writer holds could wait on for long.
  // A hint: where it is refused, the thread runs as before.
  (void)setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
#endif
}

void AsyncWriter::Run() {
  YieldToTheFrame();
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping with nothing left
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    const Status status = WriteFileAtomic(job.path, job.bytes);
    if (done_) done_(job.path, status);
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace tt::store
