#pragma once
// The routes of the handling analyses: the department pairs i < j in the
// pair order, route r being pair r.

#include <vector>

namespace korvel {

/// Route r between departments i < j.
struct Route {
  int r, i, j;
};

/// The number of routes of n departments.
inline int RouteTotal(int n) { return n * (n - 1) / 2; }

/// The routes of n departments in the pair order (1, 2), (1, 3), ...
inline std::vector<Route> Routes(int n) {
  std::vector<Route> routes;
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) routes.push_back({static_cast<int>(routes.size()) + 1, i, j});
  return routes;
}

}  // namespace korvel
