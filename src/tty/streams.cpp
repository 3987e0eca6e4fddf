#include "tty/streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mt {

void FdSink::write(std::string_view bytes) {
  buffer_ += bytes;
  if (unbuffered_ || buffer_.size() >= 4096) flush();
}

bool write_all(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void write_errors(ByteSink& errors, std::string_view text) {
  try {
    errors.write_flushed(text);
  } catch (const OutputError&) {
  }
}

void FdSink::flush() {
  const bool written = write_all(fd_, buffer_);
  const int error = errno;
  buffer_.clear();
  if (!written) throw OutputError(std::string("cannot write the output: ") + std::strerror(error));
}

int FdSource::get() {
  if (pos_ == size_) {
    if (ended_) return end;
    ssize_t n;
    do n = ::read(fd_, block_.data(), block_.size());
    while (n < 0 && errno == EINTR);
    if (n <= 0) {
      // A read error ends the input as the end of the stream does.
      ended_ = true;
      pos_ = size_ = 0;
      return end;
    }
    pos_ = 0;
    size_ = static_cast<std::size_t>(n);
  }
  return static_cast<unsigned char>(block_[pos_++]);
}

void FdSource::unget() {
  if (pos_ > 0) --pos_;
}

int StringSource::get() {
  gave_ = pos_ < text_.size();
  return gave_ ? static_cast<unsigned char>(text_[pos_++]) : end;
}

void StringSource::unget() {
  if (gave_) --pos_;
  gave_ = false;
}

}  // namespace mt
