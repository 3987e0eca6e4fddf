#include "tmux.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace mt::testing {
namespace {

std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string capture(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), p)) > 0) out.append(buffer.data(), n);
  pclose(p);
  return out;
}

bool poll(const std::function<bool()>& ready, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return ready();
}

}  // namespace

Tmux::Tmux(const std::string& command, int columns, int rows) {
  static int counter = 0;
  socket_ = "mt-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  folder_ = std::filesystem::temp_directory_path() / socket_;
  std::filesystem::create_directories(folder_);
  tmux("-f /dev/null new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
       " -e TERM=xterm-256color " + quote("cd " + folder_ + " && " + command));
  tmux("set-option -g remain-on-exit on");
}

Tmux::~Tmux() {
  tmux("kill-server");
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string Tmux::tmux(const std::string& arguments) {
  return capture("tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
}

void Tmux::send_keys(const std::vector<std::string>& keys, bool literal) {
  std::string args = literal ? "send-keys -l" : "send-keys";
  for (const std::string& k : keys) args += " " + quote(k);
  tmux(args);
}

std::vector<std::string> Tmux::screen() {
  std::istringstream text(tmux("capture-pane -p"));
  std::vector<std::string> rows;
  for (std::string line; std::getline(text, line);) {
    line.erase(line.find_last_not_of(' ') + 1);
    rows.push_back(line);
  }
  return rows;
}

std::string Tmux::query(const std::string& format) {
  std::string value = tmux("display-message -p " + quote(format));
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

bool Tmux::wait_for(const std::function<bool(const std::vector<std::string>&)>& ready, double seconds) {
  return poll([&] { return ready(screen()); }, seconds);
}

bool Tmux::wait_for_text(const std::string& text, double seconds) {
  return wait_for(
      [&](const std::vector<std::string>& rows) {
        for (const std::string& r : rows)
          if (r.find(text) != std::string::npos) return true;
        return false;
      },
      seconds);
}

std::string join(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& r : rows) text += r + "\n";
  return text;
}

std::string wait_for_file(const std::string& path, double seconds) {
  poll([&] { return std::filesystem::exists(path); }, seconds);
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace mt::testing
