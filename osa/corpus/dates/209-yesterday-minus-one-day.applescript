set yesterday to (current date) - 1 * days
class of yesterday
