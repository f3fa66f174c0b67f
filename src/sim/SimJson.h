#pragma once
// The harness's JSON value: null, booleans, integers, reals, strings, arrays and objects that
// keep their keys in insertion order (the dump's key order is part of its contract). Writes
// compact one-line text, parses strict JSON, and resolves JSON pointers ("/actors/0/type").
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SimJson {
 public:
  enum class Type { Null, Bool, Int, Real, String, Array, Object };
  using Member = std::pair<std::string, SimJson>;

  SimJson() = default;
  SimJson(std::nullptr_t) {}
  SimJson(bool b) : type_(Type::Bool), bool_(b) {}
  SimJson(int i) : type_(Type::Int), int_(i) {}
  SimJson(long i) : type_(Type::Int), int_(i) {}
  SimJson(long long i) : type_(Type::Int), int_(i) {}
  SimJson(unsigned i) : type_(Type::Int), int_(i) {}
  SimJson(unsigned long i) : type_(Type::Int), int_(int64_t(i)) {}
  SimJson(unsigned long long i) : type_(Type::Int), int_(int64_t(i)) {}
  SimJson(double d) : type_(Type::Real), real_(d) {}
  SimJson(float d) : type_(Type::Real), real_(d) {}
  SimJson(const char* s) : type_(Type::String), string_(s ? s : "") {}
  SimJson(std::string s) : type_(Type::String), string_(std::move(s)) {}

  static SimJson Array() {
    SimJson j;
    j.type_ = Type::Array;
    return j;
  }
  static SimJson Object() {
    SimJson j;
    j.type_ = Type::Object;
    return j;
  }
  // Game time in seconds, rounded to milliseconds so that dumps never show float noise.
  static SimJson Seconds(double seconds);

  Type type() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }
  bool IsNumber() const { return type_ == Type::Int || type_ == Type::Real; }
  bool IsString() const { return type_ == Type::String; }
  bool IsArray() const { return type_ == Type::Array; }
  bool IsObject() const { return type_ == Type::Object; }

  bool AsBool() const { return bool_; }
  int64_t AsInt() const { return type_ == Type::Real ? int64_t(real_) : int_; }
  double AsNumber() const { return type_ == Type::Int ? double(int_) : real_; }
  const std::string& AsString() const { return string_; }
  const std::vector<SimJson>& Items() const { return items_; }
  const std::vector<Member>& Members() const { return members_; }

  // Arrays.
  SimJson& Push(SimJson value);
  size_t Size() const { return type_ == Type::Object ? members_.size() : items_.size(); }
  // Objects: Set replaces an existing key in place, so the key keeps its position.
  SimJson& Set(const std::string& key, SimJson value);
  const SimJson* Find(const std::string& key) const;

  // A JSON pointer (RFC 6901): "" is the whole value, "/a/0/b" walks members and indices.
  // Null when the path does not exist.
  const SimJson* At(const std::string& pointer) const;

  std::string Write() const;
  // Strict JSON text, one value, surrounding whitespace allowed. On failure returns nothing and
  // sets the error to a short reason with the offending position.
  static std::optional<SimJson> Parse(const std::string& text, std::string* error = nullptr);

  // Deep equality; numbers compare by value (1 equals 1.0), object members in any order.
  friend bool operator==(const SimJson& a, const SimJson& b);

 private:
  void WriteTo(std::string& out) const;

  Type type_ = Type::Null;
  bool bool_ = false;
  int64_t int_ = 0;
  double real_ = 0;
  std::string string_;
  std::vector<SimJson> items_;
  std::vector<Member> members_;
};
