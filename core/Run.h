#pragma once
// One run of the client: the state that lives from start-up to the end of the run, owned by one
// object. Each layer keeps its part as a slot, a default-made object of its own type, made on first
// use and destroyed with the run (newest first). The program makes the run before anything else and
// ends it last; without one made, a process-wide run serves (tests of one piece).

#include <cstddef>
#include <memory>
#include <vector>

namespace vell::core {

class Run {
  public:
    // Becomes the current run until it is destroyed.
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    static Run& current();
    // The current run's slot of type T.
    template <class T>
    static T& state() {
        return current().slot<T>();
    }

  private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <class T>
    struct Holder final : Slot {
        T value{};
    };

    static std::size_t nextIndex();
    template <class T>
    static std::size_t indexOf() {
        static const std::size_t index = nextIndex();
        return index;
    }
    template <class T>
    T& slot() {
        const std::size_t i = indexOf<T>();
        if (i >= slots_.size()) slots_.resize(i + 1);
        if (!slots_[i]) {
            auto made = std::make_unique<Holder<T>>();
            T& value = made->value;
            slots_[i] = std::move(made);
            order_.push_back(i);
            return value;
        }
        return static_cast<Holder<T>&>(*slots_[i]).value;
    }

    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<std::size_t> order_;  // slots in the order they were made
    Run* previous_ = nullptr;
};

}  // namespace vell::core
