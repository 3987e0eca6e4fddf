// Byte sinks and sources at the edges of the program: standard output and standard input as file
// descriptors, and strings for tests. Abstract so the console and the dialogue can be tested
// without a process.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mt {

/// Output that could not be written (a full disk, a closed descriptor). Never ignored: the run
/// reports it and fails.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Writes all of `bytes` to descriptor `fd`, again after an interruption or a short write.
/// Returns false with errno set when it cannot (EIO where the descriptor took nothing).
bool write_all(int fd, std::string_view bytes);

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void write(std::string_view bytes) = 0;
  /// Passes on what is buffered; throws OutputError when it cannot be written.
  virtual void flush() = 0;
  /// Writes `bytes` and passes them on at once.
  void write_flushed(std::string_view bytes) {
    write(bytes);
    flush();
  }
};

/// Writes `text` to the error stream at once. A failure there has nowhere left to be reported,
/// so it is dropped: the run goes on, and its exit status still tells.
void write_errors(ByteSink& errors, std::string_view text);

/// Writes to a descriptor, buffered unless `unbuffered`; throws OutputError on failure.
class FdSink : public ByteSink {
 public:
  FdSink(int fd, bool unbuffered) : fd_(fd), unbuffered_(unbuffered) {}
  void write(std::string_view bytes) override;
  void flush() override;

 private:
  int fd_;
  bool unbuffered_;
  std::string buffer_;
};

class StringSink : public ByteSink {
 public:
  void write(std::string_view bytes) override { text += bytes; }
  void flush() override {}
  std::string text;
};

/// A byte stream read one byte at a time, with one byte of push-back.
class ByteSource {
 public:
  static constexpr int end = -1;
  virtual ~ByteSource() = default;
  /// The next byte (0..255), or `end` once the stream has ended.
  virtual int get() = 0;
  /// Puts back the byte `get` last returned; at most one.
  virtual void unget() = 0;
};

/// Reads a descriptor in blocks; memory stays bounded however long the input.
class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd), block_(std::size_t{64} * 1024) {}
  int get() override;
  void unget() override;

 private:
  int fd_;
  std::vector<char> block_;
  std::size_t pos_ = 0, size_ = 0;
  bool ended_ = false;
};

class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string text) : text_(std::move(text)) {}
  int get() override;
  void unget() override;

 private:
  std::string text_;
  std::size_t pos_ = 0;
  bool gave_ = false;  // the last get gave a byte that unget may put back
};

}  // namespace mt
