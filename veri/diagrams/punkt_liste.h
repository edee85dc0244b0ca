#pragma once
// Points in a plane and the list that holds them, the raw material of the
// piecewise-linear curves (veri/diagrams/kurve.h).
#include <cstddef>
#include <initializer_list>
#include <vector>

struct CPunkt {
  double x = 0, y = 0;

  CPunkt() = default;
  CPunkt(double px, double py) : x(px), y(py) {}
  friend bool operator==(const CPunkt&, const CPunkt&) = default;
};

// A list of points, copied by value.
class PunktListe {
 public:
  PunktListe() = default;
  PunktListe(std::initializer_list<CPunkt> punkte) : punkte_(punkte) {}

  void Add(double x, double y) { punkte_.emplace_back(x, y); }
  void Add(const CPunkt& punkt) { punkte_.push_back(punkt); }

  // Index 0 .. GetSize() - 1.
  const CPunkt& GetAt(int i) const { return punkte_[static_cast<size_t>(i)]; }
  CPunkt& GetAt(int i) { return punkte_[static_cast<size_t>(i)]; }
  int GetSize() const { return static_cast<int>(punkte_.size()); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return punkte_.empty(); }

  void DeleteAll() { punkte_.clear(); }
  void Clear() { punkte_.clear(); }
  // This list becomes a copy of the other one.
  void Copy(const PunktListe& other) { punkte_ = other.punkte_; }

  // Ascending by x or by y; points with equal keys keep their order.
  void SortByX();
  void SortByY();

  std::vector<CPunkt>::const_iterator begin() const { return punkte_.begin(); }
  std::vector<CPunkt>::const_iterator end() const { return punkte_.end(); }
  friend bool operator==(const PunktListe&, const PunktListe&) = default;

 private:
  std::vector<CPunkt> punkte_;
};
