#pragma once
// Exchanges whose sessions follow a daylight-saving calendar. Codes are
// compared exactly (case matters).

// American group without "NYMEX", European group without "EUREX": the two
// are tested by name where the groups are used.
bool IsUSExchange(const char* code);
bool IsEuropeanExchange(const char* code);

// Whole groups.
bool QBInAmericanGroup(const char* code);
bool QBInEuropeanGroup(const char* code);
