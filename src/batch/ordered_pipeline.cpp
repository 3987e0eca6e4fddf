#include "batch/ordered_pipeline.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace mt::batch {
namespace {

/// The state the threads share, under one lock. Chunks are numbered in reading order.
class PipelineState {
 public:
  PipelineState(const PipelineParts& parts, std::size_t in_flight) : parts_(parts), in_flight_(in_flight) {}

  void reader() {
    guard([&] {
      while (std::optional<Chunk> chunk = parts_.read()) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return stopped_ || read_ - written_ < in_flight_; });
        if (stopped_) return;
        queue_.emplace_back(read_++, std::move(*chunk));
        work_.notify_one();
      }
      const std::lock_guard lock(mutex_);
      ended_ = true;
      work_.notify_all();
      ready_.notify_all();
    });
  }

  void worker() {
    guard([&] {
      const auto transform = parts_.make_worker();
      for (;;) {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [&] { return stopped_ || !queue_.empty() || ended_; });
        if (stopped_ || queue_.empty()) return;
        auto [number, chunk] = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        Output out;
        out.input_bytes = chunk.text.size();
        transform(chunk, out);
        lock.lock();
        done_.emplace(number, std::move(out));
        if (number == written_) ready_.notify_one();
      }
    });
  }

  void writer() {
    guard([&] {
      for (;;) {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return stopped_ || done_.contains(written_) || (ended_ && written_ == read_); });
        if (stopped_ || !done_.contains(written_)) return;
        auto node = done_.extract(written_);
        lock.unlock();
        parts_.write(node.mapped());
        lock.lock();
        ++written_;
        room_.notify_one();
      }
    });
  }

  /// Stops every thread with `failure`.
  void stop(std::exception_ptr failure) {
    {
      const std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::move(failure);
      stopped_ = true;
      room_.notify_all();
      work_.notify_all();
      ready_.notify_all();
    }
    parts_.interrupt();
  }

  void rethrow() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  /// Runs `part`; its exception stops every thread.
  template <typename Part>
  void guard(Part part) {
    try {
      part();
    } catch (...) {
      stop(std::current_exception());
    }
  }

  const PipelineParts& parts_;
  const std::size_t in_flight_;
  std::mutex mutex_;
  std::condition_variable room_, work_, ready_;
  std::deque<std::pair<std::size_t, Chunk>> queue_;
  std::map<std::size_t, Output> done_;
  std::size_t read_ = 0, written_ = 0;
  bool ended_ = false, stopped_ = false;
  std::exception_ptr failure_;
};

}  // namespace

void run_pipeline(const PipelineParts& parts, int jobs, std::size_t in_flight) {
  PipelineState state(parts, in_flight);
  std::vector<std::thread> threads;
  try {
    threads.emplace_back([&] { state.reader(); });
    for (int i = 0; i < jobs; ++i) threads.emplace_back([&] { state.worker(); });
  } catch (...) {
    // No thread to be had: the ones started end before the failure is passed on.
    state.stop(std::current_exception());
  }
  state.writer();
  for (std::thread& t : threads) t.join();
  state.rethrow();
}

}  // namespace mt::batch
