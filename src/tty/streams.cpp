#include "tty/streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mt {

void FdSink::write(std::string_view bytes) {
  buffer_ += bytes;
  if (unbuffered_ || buffer_.size() >= 4096) flush();
}

void FdSink::flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      buffer_.clear();
      throw OutputError(std::string("cannot write the output: ") + std::strerror(error));
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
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
