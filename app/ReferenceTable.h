#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

// A table of reference data read at its first lookup, from whichever thread looks first: the
// language database holds many such tables, most sessions look few of them up and the main
// window only a few. Reset names the reader of a database just opened; Assign replaces what was
// read with what the program has changed.
template <typename Table>
class ReferenceTable
{
public:
    using Reader = std::function<Table()>;

    void Reset(Reader read)
    {
        const std::lock_guard guard(m_lock);
        m_read = std::move(read);
        m_table = Table();
        m_ready.store(false, std::memory_order_release);
    }
    void Assign(Table table)
    {
        const std::lock_guard guard(m_lock);
        m_read = nullptr;
        m_table = std::move(table);
        m_ready.store(true, std::memory_order_release);
    }

    const Table& operator*() const { return read(); }
    const Table* operator->() const { return &read(); }
    // For what the program completes in the entries afterwards, on the GUI thread.
    Table& Entries() { return read(); }

private:
    Table& read() const
    {
        if (!m_ready.load(std::memory_order_acquire)) {
            const std::lock_guard guard(m_lock);
            if (!m_ready.load(std::memory_order_relaxed)) {
                if (m_read)
                    m_table = m_read();
                m_ready.store(true, std::memory_order_release);
            }
        }
        return m_table;
    }

    mutable std::mutex m_lock;
    mutable std::atomic<bool> m_ready{true};
    mutable Table m_table;
    Reader m_read;
};
