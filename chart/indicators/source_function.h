#pragma once
// The callables through which a window indicator is fed by its owner.

#include <functional>

// The input at an index: true and the value when one exists there. May be
// empty (not set).
using QBSourceFunction = std::function<bool(int index, double& value)>;
// Whether a predicate holds at an index: false when it cannot be evaluated,
// else true with the result in `holds`.
using QBPredicateFunction = std::function<bool(int index, bool& holds)>;
