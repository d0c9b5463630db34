#pragma once
// The callables through which a window indicator is fed by its owner.

#include <cstdint>
#include <functional>

// The input at an index: true and the value when one exists there. May be
// empty (not set).
using QBSourceFunction = std::function<bool(int index, double& value)>;
// Whether a predicate holds at an index: false when it cannot be evaluated,
// else true with the result in `holds`.
using QBPredicateFunction = std::function<bool(int index, bool& holds)>;

// The same for the consecutive indexes first .. first + count - 1 at once,
// into arrays of count entries: what the per-index callable answers at
// first + k goes to [k] (has / answered 1 when it answers true, else 0 and
// the value is not read). An owner that can compute its inputs in one loop
// gives a block this form besides the per-index one; both must agree.
using QBSourceRunFunction = std::function<void(int first, int count, double* values, uint8_t* has)>;
using QBPredicateRunFunction = std::function<void(int first, int count, uint8_t* answered, uint8_t* holds)>;
