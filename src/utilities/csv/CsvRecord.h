/*
 * Generates a CsvVisitFields function that calls a visitor once per listed field, with the field's
 * name and the field itself. GAME_CSV_RECORD writes the function, GAME_CSV_FOR_EACH picks the
 * numbered macro that fits the count of fields, and that macro applies GAME_CSV_VISIT_FIELD to one
 * field and passes the rest to the next lower number.
 */
#pragma once
// The field list of a record that CSV rows map onto, declared once after the record in
// its own namespace, in declaration order (C++ has no reflection):
//   GAME_CSV_RECORD(PetRow, id, level, speed)
// Columns are matched to fields by name; up to 32 fields.
#include <type_traits>

// Record may be deduced as const, so one definition serves both reading and filling a record. The
// requires clause limits it to Type, which lets several records in a namespace each have their own
// overload.
#define GAME_CSV_RECORD(Type, ...)                           \
  template <class Record, class Visitor>                     \
  requires std::is_same_v<std::remove_const_t<Record>, Type> \
  void CsvVisitFields(Record& csv_record, Visitor&& csv_visit) { GAME_CSV_FOR_EACH(GAME_CSV_VISIT_FIELD, __VA_ARGS__) }
// For level this gives csv_visit("level", csv_record.level); and the names must match the
// parameters above. The semicolon belongs here because the chain puts nothing between fields.
#define GAME_CSV_VISIT_FIELD(field) csv_visit(#field, csv_record.field);

// Ends the chain.
#define GAME_CSV_FE_1(m, x) m(x)
// Separate numbered macros are needed because the preprocessor does not expand a macro again
// inside its own expansion.
#define GAME_CSV_FE_2(m, x, ...) m(x) GAME_CSV_FE_1(m, __VA_ARGS__)
#define GAME_CSV_FE_3(m, x, ...) m(x) GAME_CSV_FE_2(m, __VA_ARGS__)
#define GAME_CSV_FE_4(m, x, ...) m(x) GAME_CSV_FE_3(m, __VA_ARGS__)
#define GAME_CSV_FE_5(m, x, ...) m(x) GAME_CSV_FE_4(m, __VA_ARGS__)
#define GAME_CSV_FE_6(m, x, ...) m(x) GAME_CSV_FE_5(m, __VA_ARGS__)
#define GAME_CSV_FE_7(m, x, ...) m(x) GAME_CSV_FE_6(m, __VA_ARGS__)
#define GAME_CSV_FE_8(m, x, ...) m(x) GAME_CSV_FE_7(m, __VA_ARGS__)
#define GAME_CSV_FE_9(m, x, ...) m(x) GAME_CSV_FE_8(m, __VA_ARGS__)
#define GAME_CSV_FE_10(m, x, ...) m(x) GAME_CSV_FE_9(m, __VA_ARGS__)
#define GAME_CSV_FE_11(m, x, ...) m(x) GAME_CSV_FE_10(m, __VA_ARGS__)
#define GAME_CSV_FE_12(m, x, ...) m(x) GAME_CSV_FE_11(m, __VA_ARGS__)
#define GAME_CSV_FE_13(m, x, ...) m(x) GAME_CSV_FE_12(m, __VA_ARGS__)
#define GAME_CSV_FE_14(m, x, ...) m(x) GAME_CSV_FE_13(m, __VA_ARGS__)
#define GAME_CSV_FE_15(m, x, ...) m(x) GAME_CSV_FE_14(m, __VA_ARGS__)
#define GAME_CSV_FE_16(m, x, ...) m(x) GAME_CSV_FE_15(m, __VA_ARGS__)
#define GAME_CSV_FE_17(m, x, ...) m(x) GAME_CSV_FE_16(m, __VA_ARGS__)
#define GAME_CSV_FE_18(m, x, ...) m(x) GAME_CSV_FE_17(m, __VA_ARGS__)
#define GAME_CSV_FE_19(m, x, ...) m(x) GAME_CSV_FE_18(m, __VA_ARGS__)
#define GAME_CSV_FE_20(m, x, ...) m(x) GAME_CSV_FE_19(m, __VA_ARGS__)
#define GAME_CSV_FE_21(m, x, ...) m(x) GAME_CSV_FE_20(m, __VA_ARGS__)
#define GAME_CSV_FE_22(m, x, ...) m(x) GAME_CSV_FE_21(m, __VA_ARGS__)
#define GAME_CSV_FE_23(m, x, ...) m(x) GAME_CSV_FE_22(m, __VA_ARGS__)
#define GAME_CSV_FE_24(m, x, ...) m(x) GAME_CSV_FE_23(m, __VA_ARGS__)
#define GAME_CSV_FE_25(m, x, ...) m(x) GAME_CSV_FE_24(m, __VA_ARGS__)
#define GAME_CSV_FE_26(m, x, ...) m(x) GAME_CSV_FE_25(m, __VA_ARGS__)
#define GAME_CSV_FE_27(m, x, ...) m(x) GAME_CSV_FE_26(m, __VA_ARGS__)
#define GAME_CSV_FE_28(m, x, ...) m(x) GAME_CSV_FE_27(m, __VA_ARGS__)
#define GAME_CSV_FE_29(m, x, ...) m(x) GAME_CSV_FE_28(m, __VA_ARGS__)
#define GAME_CSV_FE_30(m, x, ...) m(x) GAME_CSV_FE_29(m, __VA_ARGS__)
#define GAME_CSV_FE_31(m, x, ...) m(x) GAME_CSV_FE_30(m, __VA_ARGS__)
#define GAME_CSV_FE_32(m, x, ...) m(x) GAME_CSV_FE_31(m, __VA_ARGS__)
// Yields its 33rd argument. A higher limit needs another numbered macro, another parameter before
// NAME and another entry at the head of the list below.
#define GAME_CSV_FE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, \
                         _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, NAME, ...)                     \
  NAME
// The fields push the descending list to the right: with three fields, GAME_CSV_FE_32 lands on _4,
// GAME_CSV_FE_4 on _32 and GAME_CSV_FE_3 on NAME, so it is chosen and then called with the last
// line's arguments. The order of the list must stay descending for this to work.
#define GAME_CSV_FOR_EACH(m, ...)                                                                                  \
  GAME_CSV_FE_PICK(__VA_ARGS__, GAME_CSV_FE_32, GAME_CSV_FE_31, GAME_CSV_FE_30, GAME_CSV_FE_29, GAME_CSV_FE_28,    \
                   GAME_CSV_FE_27, GAME_CSV_FE_26, GAME_CSV_FE_25, GAME_CSV_FE_24, GAME_CSV_FE_23, GAME_CSV_FE_22, \
                   GAME_CSV_FE_21, GAME_CSV_FE_20, GAME_CSV_FE_19, GAME_CSV_FE_18, GAME_CSV_FE_17, GAME_CSV_FE_16, \
                   GAME_CSV_FE_15, GAME_CSV_FE_14, GAME_CSV_FE_13, GAME_CSV_FE_12, GAME_CSV_FE_11, GAME_CSV_FE_10, \
                   GAME_CSV_FE_9, GAME_CSV_FE_8, GAME_CSV_FE_7, GAME_CSV_FE_6, GAME_CSV_FE_5, GAME_CSV_FE_4,       \
                   GAME_CSV_FE_3, GAME_CSV_FE_2, GAME_CSV_FE_1)                                                    \
  (m, __VA_ARGS__)
