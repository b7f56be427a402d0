// How a screen comes and goes: where its properties move to, in what time and along which curve.
#pragma once

#include "core/Prelude.h"

#include <map>

namespace utils {

class ITransition {
public:
    /// By the name of a node's property: "x", "y", "alpha", "scaleX", "scaleY" or "rotation".
    using Properties = std::map<std::string, double>;

    virtual ~ITransition() = default;

    virtual double getTime() const = 0;
    virtual void setTime(double seconds) = 0;
    virtual const Properties& getProperties() const = 0;
};

class BasicTransition : public ITransition {
public:
    double getTime() const override { return _time; }
    void setTime(double seconds) override { _time = seconds; }

    const Properties& getProperties() const override { return _properties; }
    void addProperty(const std::string& key, double value) { _properties[key] = value; }

    /// The name of the curve.
    const std::string& getTransition() const { return _transition; }
    void setTransition(std::string easing) { _transition = std::move(easing); }

    /// Starts the transition on a node.
    void play(Node& target, Callback<> onComplete) const;

private:
    double _time = 0;
    Properties _properties;
    std::string _transition = "easeInOut";
};

/// Slides to x = 0.
class StartTransition : public BasicTransition {
public:
    StartTransition();
};

/// Slides out to the left.
class EndTransition : public BasicTransition {
public:
    EndTransition();
};

} // namespace utils
