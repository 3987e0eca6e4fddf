// Golden digests of whole constructions: the framebuffer, the call log and the outcome of each
// design, frozen from a build whose every worked example passed. Any change to a pixel, a call or
// a count of the classic diagram shows up here, whatever layer it was made in.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "construction/arithmetic.h"
#include "construction/diagram.h"
#include "fixtures.h"

namespace mt {
namespace {

/// FNV-1a, 64 bits: enough to tell any two of these framebuffers apart.
struct Digest {
  std::uint64_t h = 0xcbf29ce484222325u;
  void add(std::uint8_t byte) { h = (h ^ byte) * 0x100000001b3u; }
  void add16(std::int16_t v) {
    add(static_cast<std::uint8_t>(v & 0xff));
    add(static_cast<std::uint8_t>((v >> 8) & 0xff));
  }
};

std::string outcome(const DesignInputs& in) {
  HeadlessSurface s;
  std::string result;
  try {
    const auto c2 = draw_diagram(s.surface, in);
    result = c2 ? std::to_string(*c2) : "infinite";
  } catch (const ArithmeticFault& fault) {
    result = fault.word();
  }
  Digest d;
  for (const std::uint8_t p : s.surface.framebuffer().pixels) d.add(p);
  for (const DrawCall& c : s.surface.calls()) {
    d.add(static_cast<std::uint8_t>(c.kind));
    for (const std::int16_t v : {c.x1, c.y1, c.x2, c.y2}) d.add16(v);
    d.add(c.colour);
  }
  char hex[32];
  std::snprintf(hex, sizeof hex, " %016llx", static_cast<unsigned long long>(d.h));
  return result + hex;
}

struct Golden {
  DesignInputs in;
  const char* expected;  // outcome, then the digest of pixels and calls
};

TEST(Golden, ConstructionsKeepEveryPixelAndCall) {
  const Golden cases[] = {
      {{0.5f, 0.9f, 0.1f, 1, 2.0f, 2.5f}, "7 f78a440787054baf"},
      {{0.5f, 0.9f, 0.1f, 2, 2.0f, 2.5f}, "12 af61ce8b9c376051"},
      {{0.5f, 0.9f, 0.1f, 3, 2.0f, 2.5f}, "8 f92d9e798b4c3f8e"},
      {{0.5f, 0.875f, 0.125f, 1, 3.0f, 2.5f}, "6 0c09154c9b39f0ae"},
      {{0.5f, 0.875f, 0.125f, 2, 3.0f, 2.5f}, "6 bcb9fb5e31705ebf"},
      {{0.5f, 0.875f, 0.125f, 3, 3.0f, 2.5f}, "6 dfc903ccbca4ccde"},
      {{0.4f, 0.95f, 0.05f, 1, 1.5f, 3.0f}, "11 4f3e0f99bc55248e"},
      {{0.85f, 0.9f, 0.1f, 1, 2.0f, 2.5f}, "5 b5cfcb9e057ca963"},
      {{0.5f, 0.6f, 0.4f, 1, 2.0f, 10.0f}, "1 ade65fce11444ac4"},
      {{0.5f, 0.95f, 0.05f, 1, 4.0f, 1.5f}, "31 d3ab7f3424596cb9"},
      {{0.64f, 0.71f, 0.25f, 1, 1.5f, 2.0f}, "3 30aa1433a13b4307"},
      {{0.37f, 0.67f, 0.1f, 2, 1.5f, 3.0f}, "8 7799a49ee9dd1479"},
      {{0.5004f, 0.5005f, 0.50025f, 1, 2.0f, 2.5f}, "1 7bc451a1abb8fbb2"},
      {{0.5f, 0.9f, 0.1f, 1, 0.5f, 2.5f}, "infinite 4071b2c84230462a"},
      {{0.4f, 0.95f, 0.05f, 2, 1.5f, 3.0f}, "infinite 54cccd98433b75a5"},
      {{0.5f, 0.9f, 0.1f, 1, 2.0f, 1.0f}, "infinite ac4c3b8ead83b494"},
      {{0.5f, 0.9f, 0.1f, 1, 2.0f, 0.0f}, "infinite fe6dbd1899f28fde"},
      {{0.5f, 0.9f, 0.1f, 1, -1.0f, 2.5f}, "Divide by 0 49a0bf12ca64663d"},
      {{0.5f, 0.9f, 0.1f, 1, -2.0f, 2.5f}, "3 9bdbfdec938c4dbc"},
      {{0.3f, 0.5f, 0.1f, 1, 2.0f, -1.0f}, "Divide by 0 608951b57b1ab458"},
      {{0.5f, 0.9f, 0.1f, 2, 2.0f, 1e+30f}, "1 95301eefe672145a"},
      {{0.5f, 0.9f, 0.1f, 1, 1e+30f, 2.5f}, "5 2c7154452c50cfe0"},
      {{0.1f, 0.99f, 0.01f, 3, 0.9f, 4.0f}, "infinite e32f783e456de6bc"},
      {{0.99f, 0.999f, 0.001f, 1, 100.0f, 1.1f}, "86 bcc56f0ab4aaa44c"},
      {{0.774f, 0.81f, 0.098f, 3, 0.55f, 1.79f}, "7 05d70fae3fe8b23c"},
      {{0.571f, 0.745f, 0.326f, 1, 2.92f, 4.06f}, "2 7ac4a69d0957fad4"},
      {{0.326f, 0.879f, 0.203f, 1, 3.07f, 6.26f}, "2 221e0d89012aeb98"},
      {{0.557f, 0.768f, 0.283f, 2, 4.44f, 5.57f}, "2 7eab6ff576cb3dee"},
      {{0.662f, 0.795f, 0.048f, 2, 0.91f, 1.22f}, "infinite c6fc646647d3e35f"},
      {{0.171f, 0.912f, 0.101f, 3, 5.44f, 4.99f}, "4 8bd46168e35f891b"},
      {{0.122f, 0.944f, 0.065f, 2, 4.3f, 1.87f}, "infinite e7d6b41052aa7054"},
      {{0.558f, 0.815f, 0.346f, 2, 1.93f, 3.37f}, "3 4ce0fc794f05f31d"},
      {{0.422f, 0.858f, 0.352f, 1, 3.33f, 3.06f}, "3 3423f1c77477e896"},
      {{0.572f, 0.784f, 0.149f, 3, 1.43f, 1.88f}, "8 15c3919f30cba149"},
      {{0.519f, 0.562f, 0.216f, 3, 5.5f, 4.72f}, "1 78468821a8146f98"},
      {{0.741f, 0.821f, 0.144f, 1, 1.82f, 3.85f}, "3 448eb584519b5055"},
      {{0.695f, 0.959f, 0.157f, 1, 4.05f, 1.64f}, "14 301e1a8703d47a42"},
      {{0.738f, 0.755f, 0.374f, 1, 2.01f, 0.9f}, "infinite d2bc2e197f2e7c6b"},
      {{0.483f, 0.577f, 0.308f, 2, 5.46f, 1.8f}, "2 7790348dafe7e396"},
      {{0.468f, 0.519f, 0.23f, 1, 1.95f, 1.48f}, "4 5df0bef6e99c246e"},
      {{0.133f, 0.584f, 0.043f, 2, 1.18f, 7.54f}, "infinite 0ba8838a16f4bb8b"},
      {{0.298f, 0.72f, 0.2f, 1, 0.4f, 1.81f}, "infinite 39546ad74be56746"},
      {{0.532f, 0.875f, 0.161f, 2, 2.15f, 3.44f}, "4 10c20a8c4185df39"},
      {{0.535f, 0.572f, 0.262f, 3, 0.49f, 7.75f}, "1 c94cf3185d4f8ba6"},
      {{0.795f, 0.912f, 0.306f, 1, 2.22f, 3.9f}, "3 a8f9aa585c5897fb"},
      {{0.214f, 0.396f, 0.057f, 2, 4.8f, 3.54f}, "3 ceea695f20c67707"},
      {{0.594f, 0.854f, 0.052f, 3, 2.81f, 6.02f}, "3 b9f7b1f3562f13d0"},
      {{0.535f, 0.72f, 0.289f, 2, 2.9f, 1.17f}, "infinite b150e212f55ae994"},
  };
  for (const Golden& g : cases) {
    SCOPED_TRACE(::testing::Message() << g.in.xf << " " << g.in.xd << " " << g.in.xb << " " << g.in.f
                                     << " " << g.in.rr << " " << g.in.a);
    EXPECT_EQ(outcome(g.in), g.expected);
  }
}

}  // namespace
}  // namespace mt
