try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
try
error "x"
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
end try
return "survived"
