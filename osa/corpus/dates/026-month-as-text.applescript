set m to (month of (current date)) as text
(count of m) ≥ 3
