#pragma once
// Every value of an enumeration, for code that walks all of them (C++ cannot list an
// enumeration's values by itself). The owner of an enumeration specialises it:
//   template <> struct EnumValues<PowerType> { static constexpr PowerType all[] = {...}; };
template <class T>
struct EnumValues;
