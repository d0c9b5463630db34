#pragma once
// What a series reads from the factory that owns it.

class IQBSeriesOwner {
 public:
  virtual ~IQBSeriesOwner() = default;
  virtual bool HasCallback() const = 0;
  virtual int GetPeriod() const = 0;
};
