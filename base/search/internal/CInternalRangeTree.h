// The tree behind CRangeTree: one box per node, split at the centre of the extent of the boxes on
// the axis depth mod D; every node keeps the extent of its subtree on its own axis.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "SearchPointAccess.h"

namespace PixoriaLib
{
namespace Base
{
namespace Search
{
template<typename R, typename T>
class CInternalRangeTree
{
public:
    static constexpr int Dimensions = PointDimensions<decltype(R::lower)>();
    static constexpr std::int32_t NoNode = -1;

    struct Node
    {
        unsigned int index = 0;
        T low{};
        T high{};
        R box{};
        std::int32_t left = NoNode;
        std::int32_t right = NoNode;
    };

    virtual ~CInternalRangeTree() = default;

    void Clear()
    {
        m_root = NoNode;
        m_nodes.clear();
        m_nodes.shrink_to_fit();
    }

    void Build(const R* boxes, long long n)
    {
        Clear();
        if(n <= 0)
            return;
        std::vector<Entry> work(static_cast<size_t>(n));
        for(long long i = 0; i < n; ++i)
            work[static_cast<size_t>(i)] = {static_cast<unsigned int>(i), &boxes[i]};
        std::vector<Entry> scratch(work.size());
        m_nodes.reserve(static_cast<size_t>(n));
        m_root = BuildNode(work.data(), scratch.data(), n, 0);
    }

    long long GetCount() const { return static_cast<long long>(m_nodes.size()); }
    bool IsEmpty() const { return m_root == NoNode; }

    // Nodes whose box overlaps q (touching counts), in pre-order.
    std::vector<const Node*> Overlapping(const R& q) const
    {
        std::vector<const Node*> found;
        if(m_root != NoNode)
            Walk(m_root, 0, q, found);
        return found;
    }

    // For tests of the structure.
    std::int32_t Root() const { return m_root; }
    const std::vector<Node>& Nodes() const { return m_nodes; }

private:
    struct Entry
    {
        unsigned int index;
        const R* box;
    };

    static T Lower(const R& box, int axis) { return Component(box.lower, axis); }
    static T Upper(const R& box, int axis) { return Component(box.upper, axis); }

    std::int32_t BuildNode(Entry* list, Entry* scratch, long long n, int axis)
    {
        if(n == 0)
            return NoNode;
        T lo = std::numeric_limits<T>::max();
        T hi = std::numeric_limits<T>::lowest();
        for(long long i = 0; i < n; ++i)
        {
            if(Lower(*list[i].box, axis) < lo)
                lo = Lower(*list[i].box, axis);
            if(Upper(*list[i].box, axis) > hi)
                hi = Upper(*list[i].box, axis);
        }
        const T mid = Half(lo, hi);

        // Stable partition: centres at or below mid first, both parts in their present order.
        long long lowerCount = 0;
        long long upperCount = 0;
        for(long long i = 0; i < n; ++i)
        {
            const T centre = Half(Lower(*list[i].box, axis), Upper(*list[i].box, axis));
            if(centre <= mid)
                list[lowerCount++] = list[i];
            else
                scratch[upperCount++] = list[i];
        }
        for(long long i = 0; i < upperCount; ++i)
            list[lowerCount + i] = scratch[i];

        long long s;
        long long leftCount;
        if(lowerCount == 0 || upperCount == 0)
        {
            s = n / 2;
            leftCount = s;
        }
        else if(lowerCount < upperCount)
        {
            s = lowerCount;
            leftCount = lowerCount;
        }
        else
        {
            s = lowerCount - 1;
            leftCount = lowerCount - 1;
        }
        const Entry chosen = list[s];
        const int next = (axis + 1) % Dimensions;
        Node node;
        node.index = chosen.index;
        node.low = lo;
        node.high = hi;
        node.box = *chosen.box;
        node.left = BuildNode(list, scratch, leftCount, next);
        node.right = BuildNode(list + s + 1, scratch, n - s - 1, next);
        m_nodes.push_back(node);
        return static_cast<std::int32_t>(m_nodes.size() - 1);
    }

    static bool Overlaps(const R& a, const R& b)
    {
        for(int i = 0; i < Dimensions; ++i)
            if(!(Lower(a, i) <= Upper(b, i) && Lower(b, i) <= Upper(a, i)))
                return false;
        return true;
    }

    void Walk(std::int32_t nodeIndex, int axis, const R& q, std::vector<const Node*>& found) const
    {
        for(;;)
        {
            const Node& node = m_nodes[static_cast<size_t>(nodeIndex)];
            if(Overlaps(node.box, q))
                found.push_back(&node);
            const int next = (axis + 1) % Dimensions;
            if(node.left != NoNode && Reaches(node.left, next, q))
                Walk(node.left, next, q, found);
            if(node.right == NoNode || !Reaches(node.right, next, q))
                return;
            nodeIndex = node.right;
            axis = next;
        }
    }

    bool Reaches(std::int32_t child, int axis, const R& q) const
    {
        const Node& node = m_nodes[static_cast<size_t>(child)];
        return node.low <= Upper(q, axis) && node.high >= Lower(q, axis);
    }

    std::int32_t m_root = NoNode;
    std::vector<Node> m_nodes;
};
} // namespace Search
} // namespace Base
} // namespace PixoriaLib
