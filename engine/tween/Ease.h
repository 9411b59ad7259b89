#pragma once
// Easing functions: map a tween's linear progress t in [0, 1] to the fraction of the way from
// its start value to its end value. Every ease maps 0 to 0 and 1 to 1; Back and Elastic
// overshoot in between, Bounce stays within [0, 1].

#include "engine/core/EnumNames.h"

namespace engine {

/// The common set of eases; names travel in content files as written here.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The eased fraction for linear progress `t`; t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine

template <>
struct engine::EnumTraits<engine::Ease> {
  static constexpr engine::EnumName kNames[] = {
      {0, "Linear"},      {1, "InSine"},     {2, "OutSine"},      {3, "InOutSine"},
      {4, "InQuad"},      {5, "OutQuad"},    {6, "InOutQuad"},    {7, "InCubic"},
      {8, "OutCubic"},    {9, "InOutCubic"}, {10, "InQuart"},     {11, "OutQuart"},
      {12, "InOutQuart"}, {13, "InQuint"},   {14, "OutQuint"},    {15, "InOutQuint"},
      {16, "InExpo"},     {17, "OutExpo"},   {18, "InOutExpo"},   {19, "InCirc"},
      {20, "OutCirc"},    {21, "InOutCirc"}, {22, "InBack"},      {23, "OutBack"},
      {24, "InOutBack"},  {25, "InElastic"}, {26, "OutElastic"},  {27, "InOutElastic"},
      {28, "InBounce"},   {29, "OutBounce"}, {30, "InOutBounce"},
  };
};
