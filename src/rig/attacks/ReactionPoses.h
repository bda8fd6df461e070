/*
 * Places the body, hands, feet and head of a figure that reels, guards, steps away, flies or lies
 * on the ground. Each row fills one pose in the order of the column heading, with the right foot
 * before the left, so two swapped columns would still compile. The cap has no column and gets
 * separate joints.
 */
#pragma once

#include "rig/TimelinePose.h"

// The key poses of what happens to a figure, the same for fighter and puppet.
namespace mv::rig {

// clang-format off
//   body             left hand          right hand         right foot        left foot         head
inline constexpr Pose kReel[] = {
    {{10, 5, -10},    {-10, 0, 20},      {-5, 0, 40},       {8, 3, -20},      {0, 0, 0},        {10, 8, -20}},
    {{5, 5, -30},     {-25, -5, 50},     {-10, 0, 70},      {7.5f, 15, -40},  {0, 0, 0},        {10, 15, -40}},
};

// The second row carries the same lean further: the body goes from {-3, -2, -10} to {-6, -4, -20},
// exactly twice as far.
inline constexpr Pose kGuard[] = {
    {{-3, -2, -10},   {-18, 14, -35},    {18, 8, -15},      {2, 2, 10},       {-4, 0, 0},       {-3, -4, 20}},
    {{-6, -4, -20},   {-24, 24, -55},    {24, 14, -75},     {0, 10, 40},      {-8, 0, 0},       {-8, -8, 40}},
};

inline constexpr Pose kBackStep[] = {
    {{0, -5, -20},    {-27, 13, -15},    {22, 5, -50},      {0, 0, 0},        {-20, 0, 0},      {10, 3, -15}},
    {{-10, -5, -20},  {-30, 0, -10},     {-5, -10, -70},    {0, 0, 0},        {-20, 0, 0},      {10, -5, 20}},
};

// Feet and head are the same in both rows, so only the body and the hands move between them.
inline constexpr Pose kSideStep[] = {
    {{-5, 10, 20},    {10, -20, -60},    {35, -18, -70},    {5, 8, 0},        {0, 0, 0},        {20, -7.5f, -10}},
    {{0, 5, 20},      {15, -6, -60},     {40, -8, -70},     {5, 8, 0},        {0, 0, 0},        {20, -7.5f, -10}},
};

// A single pose rather than a row of them, since ani_Fly holds it throughout and has no phases.
inline constexpr Pose kFlying =
    {{30, 0, -45},    {-8, 22, 70},      {20, 2, 60},       {32, 14, -20},    {38, -2, -20},    {8, 6, -20}};

inline constexpr Pose kFaceDown =
    {{-40, 0, 65},    {-8, -40, 10},     {8, -36, 30},      {-48, -8, 130},   {-32, -12, 100},  {0, 0, 0}};

inline constexpr Pose kTrampled =
    {{-20, 5, 90},    {48, -48, -20},    {18, -46, -40},    {-38, -4, 110},   {-16, -10, 120},  {8, 4, -20}};
// clang-format on

inline constexpr Joint kCapJolted{0, 5, -15};
inline constexpr Joint kCapFlying{3, 7, -30};
inline constexpr Joint kCapAskew{0, 5, -10};

} // namespace mv::rig
