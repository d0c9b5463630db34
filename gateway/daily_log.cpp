/*
 * Opens the log for the local date and appends formatted lines to it. A null file_ means closed or
 * never opened; isOpen, close and line look at it only under the mutex, so they may be called from
 * several threads.
 */
#include "gateway/daily_log.h"

#include <cstdarg>

#include "platform/local_time.h"
#include "platform/time.h"

std::string DailyLog::fileName(int year, int month, int day) {
  char name[64];
#if defined(_WIN32)
  std::snprintf(name, sizeof(name), "Log\\DealHub--%04d%02d%02d.txt", year, month, day);
#else
  // A backslash is an ordinary file-name character here, not a folder
  // separator: "Log\..." would land beside the Log folder, not in it.
  std::snprintf(name, sizeof(name), "Log/DealHub--%04d%02d%02d.txt", year, month, day);
#endif
  return name;
}

DailyLog::DailyLog() {
  platform::CivilTime now;
  // Without a local time the path stays empty and no file is opened.
  if (!platform::toLocalTime(platform::wallSeconds(), now)) return;
  path_ = fileName(now.year, now.month, now.day);
  // Append mode keeps what earlier sessions of the day wrote.
  file_ = std::fopen(path_.c_str(), "a+");
}

DailyLog::~DailyLog() { close(); }

bool DailyLog::isOpen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return file_ != nullptr;
}

void DailyLog::close() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (file_ != nullptr) std::fclose(file_);
  // Cleared so that the destructor's close after an explicit one does nothing.
  file_ = nullptr;
}

void DailyLog::line(const char* format, ...) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (file_ == nullptr) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(file_, format, args);
  va_end(args);
  std::fflush(file_);
}
