// The program's bindings of the formula language: the names a user may write
// in a formula with the cells that hold their values, the named trees that
// hold the user's compiled formulas, and the routines through which the rest
// of the program compiles and evaluates formulas.
//
// A caller evaluates a user formula by calling UpdateParameterReferences when
// the parameters may have changed, storing its own variables (EXPR_U, EXPR_V,
// EXPC_Z ...) and calling GetExpRealValue / GetExpComplexValue on the tree.
#pragma once

#include <cstdint>
#include <string_view>

#include "formula/ExpCompiler.h"
#include "formula/ExpTree.h"
#include "toolbox/Str255.h"

class xStringInput;

// Real variable cells (names r, s, t, u, v, w, x, y, z, d, aa .. ii, mm, orb).
inline double EXPR_R = 0, EXPR_S = 0, EXPR_T = 0, EXPR_U = 0, EXPR_V = 0, EXPR_W = 0;
inline double EXPR_X = 0, EXPR_Y = 0, EXPR_Z = 0, EXPR_D = 0;
inline double EXPR_AA = 0, EXPR_BB = 0, EXPR_CC = 0, EXPR_DD = 0, EXPR_EE = 0, EXPR_FF = 0;
inline double EXPR_GG = 0, EXPR_HH = 0, EXPR_II = 0, EXPR_MM = 0, EXPR_ORB = 0;

// Complex variable cells (names w, z, aa .. ii, mm, orb, a0 .. i0, m0, a1 .. i1, m1).
inline complex EXPC_W{}, EXPC_Z{};
inline complex EXPC_AA{}, EXPC_BB{}, EXPC_CC{}, EXPC_DD{}, EXPC_EE{}, EXPC_FF{};
inline complex EXPC_GG{}, EXPC_HH{}, EXPC_II{}, EXPC_MM{}, EXPC_ORB{};
inline complex EXPC_A0{}, EXPC_B0{}, EXPC_C0{}, EXPC_D0{}, EXPC_E0{}, EXPC_F0{};
inline complex EXPC_G0{}, EXPC_H0{}, EXPC_I0{}, EXPC_M0{};
inline complex EXPC_A1{}, EXPC_B1{}, EXPC_C1{}, EXPC_D1{}, EXPC_E1{}, EXPC_F1{};
inline complex EXPC_G1{}, EXPC_H1{}, EXPC_I1{}, EXPC_M1{};

// Name tables; the constant tables stay empty (pi, e and i are built in).
inline ExpConstants gExpRealConsts;
inline ExpVariables gExpRealVars;
inline ExpConstants gExpComplexConsts;
inline ExpVariables gExpComplexVars;

// Named trees, owned here; other units compile into them and evaluate them.
inline ExpTree gExpRealUser1, gExpRealUser2, gExpRealUser3;
inline ExpTree gExpHue, gExpBrightness, gExpSaturation;
inline ExpTree gExpMonteCarloIntegrand;
inline ExpTree gExpComplexUser1, gExpComplexUser2, gExpComplexUser3;

// The text input that the formula dialogs are currently editing (nil when none).
inline xStringInput* ExpressionTE = nullptr;

// Start-up: the expression window, the name tables and the empty named trees.
void InitializeExpressionEvaluation();
void InitializeRealExpressionEvaluator();
void InitializeComplexExpressionEvaluator();
// Program end: releases the four name tables.
void ReleaseExpressionNameTables();

// Compile a formula into a tree over the program's real or complex names. On
// success TheErrorPosition is -1 and TheErrorMessage empty; on failure the tree
// is empty, TheErrorPosition is the error's start and TheErrorMessage the
// compiler's message. Nothing is shown to the user.
void CreateRealExpTreeFromString(ExpTree& TheExpTree, std::string_view TheExpression,
                                 std::int16_t& TheErrorPosition, Str255& TheErrorMessage);
void CreateComplexExpTreeFromString(ExpTree& TheExpTree, std::string_view TheExpression,
                                    std::int16_t& TheErrorPosition, Str255& TheErrorMessage);

// The value a tree evaluates to, valid or not (0 or (0, 0) for an empty tree,
// a tree of the other kind, or after a trapped failure).
double GetExpRealValue(const ExpTree& TheExpTree);
complex GetExpComplexValue(const ExpTree& TheExpTree);

// The value of a formula text that names no variable (a parameter text such as
// pi/3). A text that does not compile or has no finite value is reported to
// the user with TellUser, gives 0 and clears AnObjectExists.
double RealValueOf(std::string_view TheConstantExpression);
complex ComplexValueOf(std::string_view TheConstantExpression);
// Tells the user that the text gives no valid value ("No valid value
// returned for: " and the text).
void TellNoValidValue(std::string_view TheExpression);
// RealValueOf that says whether the text gave a value: false (told as
// RealValueOf tells it, TheValue untouched) when it did not.
bool ReadRealValueOf(std::string_view TheConstantExpression, double& TheValue);
// Whether a text that names no variable compiles and has a finite value,
// real or complex, as RealValueOf or ComplexValueOf read it; nothing told.
bool ConstantTextGivesAValue(std::string_view TheConstantExpression, bool Complex);
