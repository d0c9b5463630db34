#pragma once

// Small rules the trade and detail handlers share.

// The side a close takes from, or a combination's other leg holds: short
// for long ('0'), long for any other direction.
inline char oppositeDirection(char direction) { return direction == '0' ? '1' : '0'; }

// The volume-weighted average of two prices; 0 when the volumes sum to 0.
inline double weightedPrice(double volume, double price, double heldVolume, double heldPrice) {
  const double total = volume + heldVolume;
  return total != 0 ? (volume * price + heldVolume * heldPrice) / total : 0;
}

// amount / volume, 0 for no volume (an average price of nothing held).
inline double averageOver(double amount, double volume) { return volume != 0 ? amount / volume : 0; }
