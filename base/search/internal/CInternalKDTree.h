// The k-d tree behind CKDTree and CKDTreeGroup: one point per node, split at the median of the
// axis depth mod D, nodes and elements in stores allocated once at their final size. A node's
// subtree lies in one run of the node store (children are stored before their parent), so the
// lower levels of a search stay within a few cache lines.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "SearchPointAccess.h"

namespace PixoriaLib
{
namespace Base
{
namespace Search
{
// Which stored points the queries pass over: those whose group number is in the excluded set.
class CGroupFilter
{
public:
    std::vector<long long> groups;
    std::unordered_set<long long> excluded;

    bool IsExcluded(unsigned int index) const { return !excluded.empty() && excluded.count(groups[index]) != 0; }
};

template<typename P, typename T>
class CInternalKDTree
{
public:
    using Element = std::pair<P, unsigned int>;
    static constexpr int Dimensions = PointDimensions<P>();
    static constexpr std::int32_t NoNode = -1;

    // A node keeps a copy of its element's point, so that a search reads one place per node.
    struct Node
    {
        P point{};
        std::int32_t element = NoNode;
        std::int32_t left = NoNode;
        std::int32_t right = NoNode;
    };

    CInternalKDTree() { Clear(); }
    virtual ~CInternalKDTree() = default;

    void Clear()
    {
        m_root = NoNode;
        m_cellsHold = true;
        m_nodes.clear();
        m_nodes.shrink_to_fit();
        m_elements.clear();
        m_elements.shrink_to_fit();
        for(int a = 0; a < Dimensions; ++a)
        {
            Component(m_invalid.first, a) = EmptyCoordinate<T>();
            Component(m_minimum, a) = std::numeric_limits<T>::max();
            Component(m_maximum, a) = std::numeric_limits<T>::lowest();
        }
        m_invalid.second = 0xFFFFFFFFu;
    }

    // Builds from n points; the tree is empty afterwards when n is 0.
    void Build(const P* points, long long n)
    {
        Clear();
        if(n <= 0)
            return;
        m_elements.reserve(static_cast<size_t>(n));
        std::vector<std::int32_t> work(static_cast<size_t>(n));
        for(long long i = 0; i < n; ++i)
        {
            m_elements.emplace_back(points[i], static_cast<unsigned int>(i));
            work[static_cast<size_t>(i)] = static_cast<std::int32_t>(i);
            for(int a = 0; a < Dimensions; ++a)
            {
                const T value = Component(points[i], a);
                if(!IsFinite(value))
                    m_cellsHold = false;
                if(value < Component(m_minimum, a))
                    Component(m_minimum, a) = value;
                if(value > Component(m_maximum, a))
                    Component(m_maximum, a) = value;
            }
        }
        m_nodes.reserve(static_cast<size_t>(n));
        m_root = BuildNode(work.data(), static_cast<long long>(work.size()), 0);
    }

    long long GetCount() const { return static_cast<long long>(m_elements.size()); }
    bool IsEmpty() const { return m_root == NoNode; }
    const std::vector<Element>& Elements() const { return m_elements; }

    // The element nearest to q, or the invalid element of an empty tree.
    const Element& Nearest(const P& q) const
    {
        if(IsEmpty())
            return m_invalid;
        if(IsOutsideBounds(q))
        {
            size_t best = 0;
            Distance bestDistance = SquaredDistance<T>(m_elements[0].first, q, Dimensions);
            for(size_t i = 1; i < m_elements.size(); ++i)
            {
                const Distance d = SquaredDistance<T>(m_elements[i].first, q, Dimensions);
                if(d < bestDistance)
                {
                    bestDistance = d;
                    best = i;
                }
            }
            return m_elements[best];
        }
        std::int32_t best = m_nodes[static_cast<size_t>(m_root)].element;
        Distance bestDistance = SquaredDistance<T>(m_elements[static_cast<size_t>(best)].first, q, Dimensions);
        VisitNearest(m_root, 0, q, best, bestDistance);
        return m_elements[static_cast<size_t>(best)];
    }

    // The indices of the k nearest elements, nearest first; filter may be null.
    std::vector<std::int32_t> NearestNeighbors(const P& q, long long k, const CGroupFilter* filter) const
    {
        CNeighborHeap heap(k);
        if(IsOutsideBounds(q))
        {
            for(size_t i = 0; i < m_elements.size(); ++i)
                if(!filter || !filter->IsExcluded(static_cast<unsigned int>(i)))
                    heap.Offer(SquaredDistance<T>(m_elements[i].first, q, Dimensions), static_cast<std::int32_t>(i));
        }
        else
        {
            // Cells are tested only while every split orders its subtrees and all coordinates are
            // finite; otherwise the walk visits what the plain walk visits.
            bool finite = m_cellsHold;
            for(int a = 0; a < Dimensions; ++a)
                finite = finite && IsFinite(Component(q, a));
            const CCell cell{m_minimum, m_maximum};
            WalkNeighbors(m_root, 0, q, heap, filter, finite ? &cell : nullptr);
        }
        return heap.TakeNearestFirst();
    }

    // Pre-order walk of the points within r of q (at distance r included); maxCount < 0: no limit.
    std::vector<std::int32_t> InRadius(const P& q, T r, long long maxCount, const CGroupFilter* filter) const
    {
        std::vector<std::int32_t> found;
        CBox box;
        for(int a = 0; a < Dimensions; ++a)
        {
            box.low[a] = Wide(Component(q, a)) - Wide(r);
            box.high[a] = Wide(Component(q, a)) + Wide(r);
        }
        const Distance limit = AxisSquare<T>(r, T(0));
        WalkRadius(m_root, 0, q, limit, box, maxCount, filter, found);
        return found;
    }

    // Pre-order walk of the points with low <= point <= high on every axis.
    std::vector<std::int32_t> InRange(const P& low, const P& high, long long maxCount, const CGroupFilter* filter) const
    {
        std::vector<std::int32_t> found;
        CBox box;
        for(int a = 0; a < Dimensions; ++a)
        {
            box.low[a] = Wide(Component(low, a));
            box.high[a] = Wide(Component(high, a));
        }
        WalkRange(m_root, 0, box, maxCount, filter, found);
        return found;
    }

    void OperateAdd(const P& offset)
    {
        OperateComponentwise(offset, [](T a, T b) { return Add(a, b); });
    }

    void OperateMultiply(const P& factors)
    {
        // A negative factor reverses the order on its axis, and with it the meaning of the splits.
        for(int a = 0; a < Dimensions; ++a)
            if(!(Component(factors, a) >= T(0)))
                m_cellsHold = false;
        OperateComponentwise(factors, [](T a, T b) { return Multiply(a, b); });
    }

    // For tests of the structure.
    std::int32_t Root() const { return m_root; }
    const std::vector<Node>& Nodes() const { return m_nodes; }

private:
    using Distance = DistanceType<T>;
    // Key of the k-nearest heap: the squared distance for the integer types; for the floating types
    // the distance itself, its root taken in double precision and rounded to T.
    using Key = Distance;
    // Box corners wide enough to hold q - r and q + r of any integer coordinates exactly.
    using WideCoordinate = std::conditional_t<std::is_integral_v<T>, __int128, T>;

    struct CBox
    {
        WideCoordinate low[Dimensions];
        WideCoordinate high[Dimensions];
    };

    static WideCoordinate Wide(T value) { return static_cast<WideCoordinate>(value); }

    // Replaces every component of the stored points and of the bounds by operation(component, the
    // operand's component on that axis).
    template<typename Operation>
    void OperateComponentwise(const P& operand, Operation operation)
    {
        // Integer arithmetic wraps, which can reorder the stored values.
        if constexpr(std::is_integral_v<T>)
            m_cellsHold = false;
        for(Element& element : m_elements)
            for(int a = 0; a < Dimensions; ++a)
            {
                Component(element.first, a) = operation(Component(element.first, a), Component(operand, a));
                if(!IsFinite(Component(element.first, a)))
                    m_cellsHold = false;
            }
        for(Node& node : m_nodes)
            node.point = m_elements[static_cast<size_t>(node.element)].first;
        for(int a = 0; a < Dimensions; ++a)
        {
            Component(m_minimum, a) = operation(Component(m_minimum, a), Component(operand, a));
            Component(m_maximum, a) = operation(Component(m_maximum, a), Component(operand, a));
        }
    }

    // Integer arithmetic wraps, as the stored values are defined to.
    static T Add(T a, T b)
    {
        if constexpr(std::is_integral_v<T>)
            return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) + static_cast<std::make_unsigned_t<T>>(b));
        else
            return a + b;
    }
    static T Multiply(T a, T b)
    {
        if constexpr(std::is_integral_v<T>)
            return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) * static_cast<std::make_unsigned_t<T>>(b));
        else
            return a * b;
    }

    // The k-nearest candidates. Each entry also keeps its squared distance: keys grow with it, so a
    // candidate whose squared distance is not below the top entry's cannot have a smaller key and
    // is turned away before its key (a square root for the floating types) is formed.
    class CNeighborHeap
    {
    public:
        explicit CNeighborHeap(long long k) : m_k(static_cast<size_t>(k))
        {
            m_entries.reserve(std::min<size_t>(m_k, 1024));
        }

        bool IsFull() const { return m_entries.size() >= m_k; }
        const Key& TopKey() const { return m_entries.front().key; }
        const Distance& TopDistance() const { return m_entries.front().distance; }

        void Offer(const Distance& d, std::int32_t element)
        {
            if(m_entries.size() < m_k)
            {
                m_entries.push_back({KeyOf(d), d, element});
                std::push_heap(m_entries.begin(), m_entries.end(), Less);
            }
            else if(d < m_entries.front().distance)
            {
                const Key key = KeyOf(d);
                if(!(key < m_entries.front().key))
                    return;
                std::pop_heap(m_entries.begin(), m_entries.end(), Less);
                m_entries.back() = {key, d, element};
                std::push_heap(m_entries.begin(), m_entries.end(), Less);
            }
        }

        // Top down, then reversed: nearest first.
        std::vector<std::int32_t> TakeNearestFirst()
        {
            std::vector<std::int32_t> out;
            out.reserve(m_entries.size());
            while(!m_entries.empty())
            {
                std::pop_heap(m_entries.begin(), m_entries.end(), Less);
                out.push_back(m_entries.back().element);
                m_entries.pop_back();
            }
            std::reverse(out.begin(), out.end());
            return out;
        }

    private:
        struct SEntry
        {
            Key key;
            Distance distance;
            std::int32_t element;
        };
        // Ordered by the key alone.
        static bool Less(const SEntry& a, const SEntry& b) { return a.key < b.key; }
        size_t m_k;
        std::vector<SEntry> m_entries;
    };

    // A subtree's cell: every point below a split lies on its side of it (inclusive).
    struct CCell
    {
        P low;
        P high;
    };

    // No point of the cell is nearer to q than this, in the arithmetic of SquaredDistance, term by
    // term: each axis adds the square of its gap to the cell (computed as bound - q, as the distance
    // computes point - q), so the sum is at most the distance of any point of the cell.
    static Distance CellDistance(const CCell& cell, const P& q)
    {
        Distance sum{};
        for(int a = 0; a < Dimensions; ++a)
        {
            const T qa = Component(q, a);
            if(qa < Component(cell.low, a))
                sum += AxisSquare<T>(Component(cell.low, a), qa);
            else if(qa > Component(cell.high, a))
                sum += AxisSquare<T>(Component(cell.high, a), qa);
            else
                sum += Distance{};
        }
        return sum;
    }

    static bool IsFinite(T value)
    {
        if constexpr(std::is_integral_v<T>)
            return true;
        else
            return std::isfinite(value);
    }

    static Key KeyOf(const Distance& d)
    {
        if constexpr(std::is_integral_v<T>)
            return d;
        else
            return static_cast<T>(std::sqrt(static_cast<double>(d)));
    }

    // Whether the far side of a split can still hold a candidate for the heap.
    static bool FarSideMayHold(const CNeighborHeap& heap, T qa, T na)
    {
        if(!heap.IsFull())
            return true;
        if constexpr(std::is_integral_v<T>)
            return AxisSquare<T>(qa, na) < heap.TopKey();
        else
            return std::fabs(qa - na) < heap.TopKey();
    }

    bool IsOutsideBounds(const P& q) const
    {
        for(int a = 0; a < Dimensions; ++a)
        {
            const T value = Component(q, a);
            if(value < Component(m_minimum, a) || value > Component(m_maximum, a))
                return true;
        }
        return false;
    }

    std::int32_t BuildNode(std::int32_t* list, long long n, int axis)
    {
        if(n == 0)
            return NoNode;
        const long long m = n / 2;
        std::nth_element(list, list + m, list + n, [this, axis](std::int32_t a, std::int32_t b) {
            return Component(m_elements[static_cast<size_t>(a)].first, axis) <
                   Component(m_elements[static_cast<size_t>(b)].first, axis);
        });
        const int next = (axis + 1) % Dimensions;
        Node node;
        node.element = list[m];
        node.point = m_elements[static_cast<size_t>(list[m])].first;
        node.right = BuildNode(list + m + 1, n - m - 1, next);
        node.left = BuildNode(list, m, next);
        m_nodes.push_back(node);
        return static_cast<std::int32_t>(m_nodes.size() - 1);
    }

    void VisitNearest(std::int32_t nodeIndex, int axis, const P& q, std::int32_t& best, Distance& bestDistance) const
    {
        const Node& node = m_nodes[static_cast<size_t>(nodeIndex)];
        const P& point = node.point;
        const Distance d = SquaredDistance<T>(point, q, Dimensions);
        if(d < bestDistance)
        {
            bestDistance = d;
            best = node.element;
        }
        const T na = Component(point, axis);
        const T qa = Component(q, axis);
        const bool nearIsLeft = na > qa;
        const std::int32_t nearChild = nearIsLeft ? node.left : node.right;
        const std::int32_t farChild = nearIsLeft ? node.right : node.left;
        const int next = (axis + 1) % Dimensions;
        if(nearChild != NoNode)
            VisitNearest(nearChild, next, q, best, bestDistance);
        if(farChild != NoNode && AxisSquare<T>(na, qa) < bestDistance)
            VisitNearest(farChild, next, q, best, bestDistance);
    }

    // The walk of the k-nearest search. With a cell, a subtree whose cell lies no nearer than the
    // full heap's top is passed over: each of its points would be offered and turned away, leaving
    // the heap as it was, so the answer is the same.
    void WalkNeighbors(std::int32_t nodeIndex, int axis, const P& q, CNeighborHeap& heap, const CGroupFilter* filter,
                       const CCell* subtreeCell) const
    {
        CCell cell{};
        if(subtreeCell)
            cell = *subtreeCell;
        // A near side keeps q inside its cell on the split's axis, so only far sides are tested.
        bool farSide = false;
        while(nodeIndex != NoNode)
        {
            if(farSide && subtreeCell && !(CellDistance(cell, q) < heap.TopDistance()))
                return;
            const Node& node = m_nodes[static_cast<size_t>(nodeIndex)];
            if(!filter || !filter->IsExcluded(static_cast<unsigned int>(node.element)))
                heap.Offer(SquaredDistance<T>(node.point, q, Dimensions), node.element);
            const T qa = Component(q, axis);
            const T na = Component(node.point, axis);
            const int next = (axis + 1) % Dimensions;
            const bool nearIsLeft = qa < na;
            // The far child is often visited after the near side: start loading it now.
            const std::int32_t farChild = nearIsLeft ? node.right : node.left;
            if(farChild != NoNode)
                __builtin_prefetch(&m_nodes[static_cast<size_t>(farChild)]);
            if(subtreeCell)
            {
                // The near side's cell ends at the split on this axis; the far side's starts there.
                CCell nearCell = cell;
                Component(nearIsLeft ? nearCell.high : nearCell.low, axis) = na;
                WalkNeighbors(nearIsLeft ? node.left : node.right, next, q, heap, filter, &nearCell);
                Component(nearIsLeft ? cell.low : cell.high, axis) = na;
            }
            else
                WalkNeighbors(nearIsLeft ? node.left : node.right, next, q, heap, filter, nullptr);
            if(!FarSideMayHold(heap, qa, na))
                return;
            nodeIndex = farChild;
            axis = next;
            farSide = heap.IsFull();
        }
    }

    static bool Full(const std::vector<std::int32_t>& found, long long maxCount)
    {
        return maxCount >= 0 && static_cast<long long>(found.size()) >= maxCount;
    }

    // Returns false once the maximum count is reached, which ends the whole walk.
    bool WalkRadius(std::int32_t nodeIndex, int axis, const P& q, const Distance& limit, const CBox& box,
                    long long maxCount, const CGroupFilter* filter, std::vector<std::int32_t>& found) const
    {
        while(nodeIndex != NoNode)
        {
            if(Full(found, maxCount))
                return false;
            const Node& node = m_nodes[static_cast<size_t>(nodeIndex)];
            const P& point = node.point;
            if(SquaredDistance<T>(point, q, Dimensions) <= limit &&
               (!filter || !filter->IsExcluded(static_cast<unsigned int>(node.element))))
                found.push_back(node.element);
            const WideCoordinate na = Wide(Component(point, axis));
            const int next = (axis + 1) % Dimensions;
            if(na >= box.low[axis] && !WalkRadius(node.left, next, q, limit, box, maxCount, filter, found))
                return false;
            if(!(na <= box.high[axis]))
                return true;
            nodeIndex = node.right;
            axis = next;
        }
        return true;
    }

    bool WalkRange(std::int32_t nodeIndex, int axis, const CBox& box, long long maxCount, const CGroupFilter* filter,
                   std::vector<std::int32_t>& found) const
    {
        while(nodeIndex != NoNode)
        {
            if(Full(found, maxCount))
                return false;
            const Node& node = m_nodes[static_cast<size_t>(nodeIndex)];
            const P& point = node.point;
            bool inside = true;
            for(int a = 0; a < Dimensions && inside; ++a)
            {
                const WideCoordinate value = Wide(Component(point, a));
                inside = box.low[a] <= value && value <= box.high[a];
            }
            if(inside && (!filter || !filter->IsExcluded(static_cast<unsigned int>(node.element))))
                found.push_back(node.element);
            const WideCoordinate na = Wide(Component(point, axis));
            const int next = (axis + 1) % Dimensions;
            if(na >= box.low[axis] && !WalkRange(node.left, next, box, maxCount, filter, found))
                return false;
            if(!(na <= box.high[axis]))
                return true;
            nodeIndex = node.right;
            axis = next;
        }
        return true;
    }

    std::int32_t m_root = NoNode;
    // Whether subtree cells bound their points (see WalkNeighbors).
    bool m_cellsHold = true;
    Element m_invalid{};
    std::vector<Node> m_nodes;
    std::vector<Element> m_elements;
    P m_minimum{};
    P m_maximum{};
};
} // namespace Search
} // namespace Base
} // namespace PixoriaLib
