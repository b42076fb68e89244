#pragma once

#include <mutex>

namespace Report::Formular::Manager {

// The single object of a manager class, made on first use with the parent of
// that first call. Manager's destructor calls forget() so that a later call
// makes a new one; make() is a call that may use Manager's private constructor.
template<typename Manager>
class SingleInstance
{
public:
    template<typename Make>
    static Manager *get(Make make)
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (!s_instance)
            s_instance = make();
        return s_instance;
    }

    // The living object, or nullptr.
    static Manager *current()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_instance;
    }

    static void forget()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_instance = nullptr;
    }

private:
    static inline std::mutex s_mutex;
    static inline Manager *s_instance = nullptr;
};

} // namespace Report::Formular::Manager
